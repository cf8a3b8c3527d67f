/*
 * Holds the credits as constant tables of string literals, which last for the whole run, so their
 * pointers can be kept without copying.
 */
#include "app/more/Acknowledgments.h"

namespace fg {

// The size is part of the type and is repeated in the header's extern declaration, so a new entry
// means raising both numbers. Too many entries do not compile, but too few do, and leave null
// pointers at the end.
const std::array<const char*, 7> kThanked = {
    "Sam Lantinga and SDL",        "The cairo and Pango authors", "D. Richard Hipp and SQLite",
    "Daniel Stenberg and curl",    "Niels Lohmann, JSON for C++", "The GLib and libnotify authors",
    "The OpenSSL Project Authors",
};

// Each row fills a Credit by position: work, author, licence, site. Swapped strings would compile
// unnoticed, as all four fields have the same type. The sites have no scheme in front, so they are
// text to show rather than complete addresses.
const std::array<Credit, 5> kArtworkCredits = {{
    {"Quicksand", "The Quicksand Project Authors", "SIL OFL 1.1", "fonts.google.com/specimen/Quicksand"},
    {"Dancing Script", "Pablo Impallari", "SIL OFL 1.1", "impallari.com/dancing"},
    {"League Spartan", "Micah Rich, League of Moveable Type", "SIL OFL 1.1",
     "github.com/theleagueof/league-spartan"},
    {"Noto Color Emoji", "Google Inc. (food and sport pictures)", "SIL OFL 1.1",
     "github.com/googlefonts/noto-emoji"},
    {"DejaVu Sans", "The DejaVu fonts team", "Bitstream Vera licence", "dejavu-fonts.github.io"},
}};

// A row with fewer than four strings still compiles and leaves its last fields null, so give every
// row all four.
const std::array<Credit, 15> kSoftwareCredits = {{
    {"SDL 2", "Sam Lantinga", "zlib licence", "libsdl.org"},
    {"SDL_mixer", "Sam Lantinga", "zlib licence", "libsdl.org"},
    {"cairo", "the cairo authors", "LGPL 2.1 or MPL 1.1", "cairographics.org"},
    {"Pango", "Red Hat and the Pango authors", "LGPL 2+ and LGPL 2.1+", "pango.gnome.org"},
    {"GLib and GObject", "the GLib authors", "LGPL 2+ and LGPL 2.1+", "gitlab.gnome.org/GNOME/glib"},
    {"GdkPixbuf", "the GdkPixbuf authors", "LGPL 2+ and LGPL 2.1+", "gitlab.gnome.org/GNOME/gdk-pixbuf"},
    {"libjpeg-turbo", "libjpeg-turbo Project, IJG", "IJG and BSD-style", "libjpeg-turbo.org"},
    {"libdeflate", "Eric Biggers", "MIT licence", "github.com/ebiggers/libdeflate"},
    {"Fontconfig", "Keith Packard", "MIT-style licence", "fontconfig.org"},
    {"libnotify", "Christian Hammond and others", "LGPL 2.1 or later", "gitlab.gnome.org/GNOME/libnotify"},
    {"SQLite", "D. Richard Hipp", "public domain", "sqlite.org"},
    {"libcurl", "Daniel Stenberg and others", "curl licence", "curl.se"},
    {"OpenSSL libcrypto", "The OpenSSL Project Authors", "Apache License 2.0", "openssl.org"},
    {"JSON for Modern C++", "Niels Lohmann", "MIT licence", "github.com/nlohmann/json"},
    {"GNU C++ library", "Free Software Foundation", "GPL 3 with runtime exception", "gcc.gnu.org"},
}};

}  // namespace fg
