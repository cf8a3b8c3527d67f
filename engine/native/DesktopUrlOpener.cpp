/*
 * Starts the opener program for web addresses only; true means it was launched, while its exit
 * status waits in lastLaunch_.
 */
#include "engine/native/DesktopUrlOpener.h"

#include <cstdio>

#include "engine/native/ProcessLauncher.h"

namespace eng {

bool DesktopUrlOpener::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        std::fprintf(stderr, "forkgauge: refused to open a non-web address\n");
        return false;
    }
    lastLaunch_ = ProcessLauncher::start({program_, url});
    return true;
}

}  // namespace eng
