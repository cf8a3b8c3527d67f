#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/display/DisplayContext.h"

// Images described by a size and a grey function, so hit tests can use masks without files.
class FakeImages : public eng::ImageSource {
  public:
    struct Picture {
        eng::Size size;
        std::function<double(eng::Point)> grey;
    };
    std::map<std::string, Picture> pictures;

    eng::Size naturalSize(const std::string& path) override {
        auto it = pictures.find(path);
        return it == pictures.end() ? eng::Size{} : it->second.size;
    }
    double greyAt(const std::string& path, eng::Point p) override {
        auto it = pictures.find(path);
        return it == pictures.end() ? 0 : it->second.grey(p);
    }
};
