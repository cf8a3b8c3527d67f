// Checks the shipped tip tables: their shape, their cells, and that every tip fits the boxes the
// tip screens and the notebook pages draw it in, laid out with the handwriting face they use.
#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The expected header line, also used to name the language in failure messages. Cell 0 holds the
// row number, so loops over the texts start at 1, and cell 1 is the English text that the
// translations are compared with.
const std::vector<std::string> kColumns = {"Id",      "English", "Spanish",   "French",
                                           "Italian", "German",  "Portuguese"};
// The least number of tips a table may have. The notebook test also stops at this count, so at
// four tips a page it lays out 50 pages per language.
constexpr std::size_t kMinRows = 200;
// The handwriting face that stands in for the app's "alliewriting!".
constexpr const char* kFace = "Dancing Script";

// One file as read, with no checks on its shape. Rows may differ in length, so a test must compare
// a row's size with kColumns before indexing its cells.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // every line after the header, split on tabs
};

// Keeps empty cells, so a missing text shows up as an empty cell instead of shifting its
// neighbours: "1\t\tb" gives "1", "" and "b". A trailing tab adds an empty last cell, and an empty
// line gives one empty cell, so the result has at least one element.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

// An unopened file is recorded as a failure and gives an empty table. ASSERT_TRUE can't be used
// here because it returns without a value.
Table readTable(const std::string& name) {
    std::string path = std::string(FG_SOURCE_DIR) + "/data/tips/" + name + ".tsv";
    // Binary mode keeps a carriage return at a line's end on every platform, so that the cell
    // checks can see it.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    Table t;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first) {
            t.header = splitTabs(line);
            first = false;
        } else {
            t.rows.push_back(splitTabs(line));
        }
    }
    return t;
}

// Blank at either end, counting the no-break space that French punctuation uses inside a cell.
bool hasOuterBlank(const std::string& s) {
    // Expects a non-empty string, since front() and back() are undefined on an empty one. The cell
    // test asserts that first.
    auto blank = [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    if (blank(s.front()) || blank(s.back())) return true;
    // The no-break space is two bytes in UTF-8, so the one-byte test above can't recognise it. The
    // size check keeps size() - 2 from wrapping round on a one-byte cell.
    return s.rfind("\xC2\xA0", 0) == 0 || (s.size() >= 2 && s.compare(s.size() - 2, 2, "\xC2\xA0") == 0);
}

// A laid-out size in whole pixels, rounded up.
struct Extent {
    int width;
    int height;
};

// Lays out text the way a wrapped text box does: fixed width, breaks between words only, the
// face at an absolute size in the app's points (one point per device unit here).
class Typesetter {
  public:
    Typesetter() {
        // Nothing is drawn on this surface. One pixel is enough to get the cairo context that the
        // layout is made from.
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cr_ = cairo_create(surface_);
        layout_ = pango_cairo_create_layout(cr_);
        cairo_font_options_t* options = cairo_font_options_create();
        // Without this, glyph advances could be rounded to whole pixels, and the error would add
        // up along a line and move the breaks.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout_), options);
        cairo_font_options_destroy(options);
        // A layout doesn't notice changes made to its context, so it has to be told to drop what
        // it computed with the old options.
        pango_layout_context_changed(layout_);
    }
    ~Typesetter() {
        g_object_unref(layout_);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // A copy would hold the same three pointers and release them a second time.
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // The width limits where lines break, not how wide they get: a single word longer than the box
    // stays whole and sticks out. That is why callers compare the returned width with the box as
    // well as the height.
    Extent measure(const std::string& text, int size, int boxWidth) {
        setFont(size);
        pango_layout_set_width(layout_, boxWidth * PANGO_SCALE);
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
        pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
        PangoRectangle logical;
        // The logical rectangle counts full line heights and spacing, not just the inked pixels,
        // so blank lines between tips add to the height.
        pango_layout_get_extents(layout_, nullptr, &logical);
        return {PANGO_PIXELS_CEIL(logical.x + logical.width), PANGO_PIXELS_CEIL(logical.y + logical.height)};
    }

    // The family that fontconfig really picked for the face, so a missing font cannot pass as a fit.
    std::string resolvedFamily(int size) {
        setFont(size);
        PangoFont* font = pango_context_load_font(pango_layout_get_context(layout_),
                                                  pango_layout_get_font_description(layout_));
        if (font == nullptr) return {};
        PangoFontDescription* d = pango_font_describe(font);
        // The description owns the family name, so it is copied into a string before the
        // description is freed.
        std::string family = pango_font_description_get_family(d) ? pango_font_description_get_family(d) : "";
        pango_font_description_free(d);
        g_object_unref(font);
        return family;
    }

    // Characters of text that the face itself lacks (they would be drawn in some other font).
    std::string missingCharacters(const std::string& text, int size) {
        // Walks whole UTF-8 characters, so the text must be valid UTF-8. A character that occurs
        // twice is reported twice, and if no font loads the whole text comes back.
        setFont(size);
        PangoFont* font = pango_context_load_font(pango_layout_get_context(layout_),
                                                  pango_layout_get_font_description(layout_));
        std::string missing;
        for (const char* p = text.c_str(); *p != '\0';) {
            const char* next = g_utf8_next_char(p);
            if (font == nullptr || !pango_font_has_char(font, g_utf8_get_char(p))) missing.append(p, next);
            p = next;
        }
        if (font != nullptr) g_object_unref(font);
        return missing;
    }

  private:
    void setFont(int size) {
        PangoFontDescription* d = pango_font_description_new();
        pango_font_description_set_family(d, kFace);
        // An absolute size is in device units and doesn't depend on the screen resolution, as a
        // size in points would.
        pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
        pango_layout_set_font_description(layout_, d);
        // The layout keeps its own copy of the description, so this one can be freed at once.
        pango_font_description_free(d);
    }

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    PangoLayout* layout_ = nullptr;
};

// The parameter is a table's file name without its extension. The file is read afresh for each
// test.
class TipTable : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { table_ = readTable(GetParam()); }
    Table table_;
};

TEST_P(TipTable, HeaderNamesTheColumnsInOrder) {
    EXPECT_EQ(table_.header, kColumns);
}

TEST_P(TipTable, RowsAreNumberedFromOneWithoutGaps) {
    ASSERT_GE(table_.rows.size(), kMinRows);
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        ASSERT_FALSE(table_.rows[i].empty());
        EXPECT_EQ(table_.rows[i][0], std::to_string(i + 1)) << "line " << i + 2;
    }
}

TEST_P(TipTable, EveryCellIsFilledTrimmedAndValidText) {
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        const auto& row = table_.rows[i];
        // Fatal, because a longer row would index past the end of kColumns in the messages below.
        ASSERT_EQ(row.size(), kColumns.size()) << "line " << i + 2 << " has the wrong number of cells";
        for (std::size_t c = 1; c < row.size(); ++c) {
            const std::string& cell = row[c];
            ASSERT_FALSE(cell.empty()) << "line " << i + 2 << " " << kColumns[c];
            // The length is passed explicitly, so a zero byte inside the cell fails too instead of
            // ending the check early.
            EXPECT_TRUE(g_utf8_validate(cell.c_str(), static_cast<gssize>(cell.size()), nullptr))
                << "line " << i + 2 << " " << kColumns[c];
            EXPECT_FALSE(hasOuterBlank(cell))
                << "line " << i + 2 << " " << kColumns[c] << ": [" << cell << "]";
            EXPECT_EQ(cell.find('\r'), std::string::npos) << "line " << i + 2 << " " << kColumns[c];
        }
    }
}

TEST_P(TipTable, NoTipIsRepeatedOrLeftUntranslated) {
    for (std::size_t c = 1; c < kColumns.size(); ++c) {
        std::map<std::string, std::size_t> seen;
        for (std::size_t i = 0; i < table_.rows.size(); ++i) {
            ASSERT_EQ(table_.rows[i].size(), kColumns.size());
            // emplace leaves an existing entry alone, so on a repeat it->second is the number of
            // the first tip with that text.
            auto [it, fresh] = seen.emplace(table_.rows[i][c], i + 1);
            EXPECT_TRUE(fresh) << kColumns[c] << " of tip " << i + 1 << " repeats tip " << it->second;
            if (c > 1) {
                EXPECT_NE(table_.rows[i][c], table_.rows[i][1])
                    << kColumns[c] << " of tip " << i + 1 << " is the English text";
            }
        }
    }
}

TEST_P(TipTable, EveryTipFitsTheTipScreenBoxInTheHandwritingFace) {
    constexpr int kSize = 16, kWidth = 220, kHeight = 300;
    Typesetter ts;
    // Checked before measuring: if another font were substituted, the sizes below would say
    // nothing about this face.
    ASSERT_EQ(ts.resolvedFamily(kSize), kFace);
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        ASSERT_EQ(table_.rows[i].size(), kColumns.size());
        for (std::size_t c = 1; c < kColumns.size(); ++c) {
            const std::string& tip = table_.rows[i][c];
            Extent e = ts.measure(tip, kSize, kWidth);
            EXPECT_LE(e.width, kWidth) << kColumns[c] << " of tip " << i + 1 << ": " << tip;
            EXPECT_LE(e.height, kHeight) << kColumns[c] << " of tip " << i + 1 << ": " << tip;
            EXPECT_EQ(ts.missingCharacters(tip, kSize), "") << kColumns[c] << " of tip " << i + 1;
        }
    }
}

// A notebook page holds four consecutive tips, a blank line between them, in a smaller size.
TEST_P(TipTable, EveryNotebookPageFitsItsBox) {
    constexpr int kSize = 14, kWidth = 270, kHeight = 400, kPerPage = 4;
    Typesetter ts;
    ASSERT_EQ(ts.resolvedFamily(kSize), kFace);
    ASSERT_GE(table_.rows.size(), kMinRows);
    // Pages start at rows 0, 4, 8 and so on up to 196. Rows past kMinRows are not laid out here.
    for (std::size_t first = 0; first + kPerPage <= kMinRows; first += kPerPage) {
        for (std::size_t c = 1; c < kColumns.size(); ++c) {
            std::string page;
            for (std::size_t k = first; k < first + kPerPage; ++k) {
                ASSERT_EQ(table_.rows[k].size(), kColumns.size());
                page += (k == first ? "" : "\n\n") + table_.rows[k][c];
            }
            Extent e = ts.measure(page, kSize, kWidth);
            EXPECT_LE(e.width, kWidth) << kColumns[c] << " page " << first / kPerPage + 1;
            EXPECT_LE(e.height, kHeight) << kColumns[c] << " page " << first / kPerPage + 1;
        }
    }
}

// The measure itself must tell a fit from an overflow, or the checks above prove nothing.
TEST(Typesetter, TellsShortTextFromTextThatOverflowsTheBox) {
    Typesetter ts;
    Extent one = ts.measure("Eat slowly.", 16, 220);
    EXPECT_GT(one.height, 0);
    EXPECT_LE(one.width, 220);
    std::string longText;
    // 60 words of 11 characters each, far more than the box holds, but with spaces to break at:
    // the width must stay within the box while the height overflows.
    for (int i = 0; i < 60; ++i) longText += "vegetables ";
    longText.pop_back();
    Extent many = ts.measure(longText, 16, 220);
    EXPECT_LE(many.width, 220);
    EXPECT_GT(many.height, 300);
    // 80 letters with no place to break, so this time the width must overflow.
    Extent unbreakable = ts.measure(std::string(80, 'm'), 16, 220);
    EXPECT_GT(unbreakable.width, 220);
    EXPECT_EQ(ts.missingCharacters("caf\xC3\xA9 \xC3\x9F \xE2\x80\x99", 16), "");
    // A character the face lacks must come back whole, with all three of its bytes.
    EXPECT_EQ(ts.missingCharacters("\xE4\xB8\xAD", 16), "\xE4\xB8\xAD");
}

// Runs every TEST_P above once per table. The lambda puts the table's name into the test's name,
// so a name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, TipTable, ::testing::Values("foodTips", "exerciseTips"),
                         [](const auto& info) { return info.param; });

}  // namespace
