#pragma once
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

namespace fgtest {

// The recording fake behind a service. Another implementation behind it fails the test (and ends
// it by an exception) rather than being read as the fake.
template <class Fake, class Service>
Fake& recordingOf(Service& service) {
    Fake* fake = dynamic_cast<Fake*>(&service);
    if (!fake) {
        ADD_FAILURE() << "the service is not a " << typeid(Fake).name();
        throw std::logic_error(std::string("not a ") + typeid(Fake).name());
    }
    return *fake;
}

}  // namespace fgtest
