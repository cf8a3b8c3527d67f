/*
 * Turns the JSON translation table into nested maps, key to language to text, and looks texts up
 * in them. Loading tries a strict hand-written reader first; if that refuses the text, the table
 * is emptied and the same text goes through the JSON library's event parser, whose handler tracks
 * the nesting depth to tell keys, languages and texts apart. A document that is already parsed
 * fills the same maps by a third route. Lookups share one private search that yields null for a
 * missing text, and the fallbacks are built on top of it.
 */
#include "app/core/Translations.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fg {

namespace {

// Reads the table straight into its rows, without building the whole document first: the same
// rules as fromJson (an object of objects; texts that are not strings are left out).
class TableReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    using Rows = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;
    explicit TableReader(Rows& rows) : rows_(rows) {}
    // Stays empty until a handler refuses something; load reads it to choose the message it
    // throws.
    std::string problem;

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    // Depth 2 is the inside of a key's object. In {"a":{"en":["x"]}} the "x" arrives at depth 3
    // and is dropped.
    bool string(string_t& text) override {
        if (depth_ == 2) (*row_)[language_] = std::move(text);
        return scalar();
    }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return --depth_, true; }
    bool end_array() override { return --depth_, true; }
    // Names deeper than 2 are ignored, so an object nested in a row cannot replace the language
    // being read.
    bool key(string_t& k) override {
        if (depth_ == 1) key_ = std::move(k);
        if (depth_ == 2) language_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        problem = "not JSON";
        return false;
    }

  private:
    // Depth 0 is a bare value as the whole document, depth 1 a value directly under a key, as in
    // {"a":1}; both break the table's shape.
    bool scalar() {
        if (depth_ == 0) return fail("the translation table is not an object");
        if (depth_ == 1) return fail("translation key '" + key_ + "' has no texts");
        return true;  // a text, or anything deeper, which is left out
    }
    bool open(bool object) {
        if (depth_ == 0 && !object) return fail("the translation table is not an object");
        if (depth_ == 1) {
            if (!object) return fail("translation key '" + key_ + "' has no texts");
            // The pointer stays good while rows_ grows, since unordered_map never moves its
            // elements. A key that occurs twice goes on filling the same row.
            row_ = &rows_[key_];
        }
        ++depth_;
        return true;
    }
    // The false travels back through the handler and makes sax_parse stop and return false.
    bool fail(std::string why) {
        problem = std::move(why);
        return false;
    }

    Rows& rows_;
    int depth_ = 0;
    std::string key_, language_;
    std::unordered_map<std::string, std::string>* row_ = nullptr;
};

// The table as the app ships it, read directly: an object of objects of strings, nothing else.
// False at the first thing outside that shape (a number, a list, a deeper object, a malformed or
// truncated text), which the general reader then reads by the full rules; what this one has read
// by then is to be dropped.
class PlainTableReader {
  public:
    PlainTableReader(std::string_view text, TableReader::Rows& rows)
        : p_(text.data()), end_(p_ + text.size()), rows_(rows) {}

    bool read() {
        // Both loops need at least one member, so an empty object is dealt with before each. A
        // trailing comma is refused, because a quoted name must follow it.
        if (!take('{')) return false;
        if (take('}')) return atEnd();
        std::string key, language, text;
        do {
            if (!string(key) || !take(':') || !take('{')) return false;
            auto& row = rows_[key];
            if (!take('}')) {
                do {
                    if (!string(language) || !take(':') || !string(text)) return false;
                    // The moved-from text is reused in the next round, which is fine because
                    // string() clears it before appending.
                    row[language] = std::move(text);
                } while (take(','));
                if (!take('}')) return false;
            }
        } while (take(','));
        return take('}') && atEnd();
    }

  private:
    void blanks() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // Skips blanks, then consumes the character only if it matches. After a mismatch the caller
    // can try another one at the same place, as read() does with '}' and then a name.
    bool take(char c) {
        blanks();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool atEnd() {
        blanks();
        return p_ == end_;
    }
    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool unit(uint32_t& u) {
        if (end_ - p_ < 4) return false;
        u = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(*p_++);
            if (h < 0) return false;
            u = u << 4 | uint32_t(h);
        }
        return true;
    }
    // Appends a code point as one to four UTF-8 bytes: 0xe9 becomes 0xc3 (0xc0 | 3) and 0xa9 (0x80
    // | 0x29).
    static void put(std::string& out, uint32_t c) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xc0 | c >> 6), out += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += char(0xe0 | c >> 12), out += char(0x80 | (c >> 6 & 0x3f)), out += char(0x80 | (c & 0x3f));
        } else {
            out += char(0xf0 | c >> 18), out += char(0x80 | (c >> 12 & 0x3f)),
                out += char(0x80 | (c >> 6 & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
    // One UTF-8 character from the text as it stands: well formed, shortest form, no surrogate.
    bool utf8(std::string& out) {
        const auto b = [&](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char c = b(0);
        int n = 0;
        uint32_t min = 0, v = 0;
        // The lead byte gives the number of following bytes n and the smallest value that needs
        // that length. 0xc0 and 0xc1 could only start overlong forms, and anything above 0xf4
        // would pass 0x10ffff.
        if (c >= 0xc2 && c <= 0xdf)
            n = 1, min = 0x80, v = c & 0x1f;
        else if (c >= 0xe0 && c <= 0xef)
            n = 2, min = 0x800, v = c & 0x0f;
        else if (c >= 0xf0 && c <= 0xf4)
            n = 3, min = 0x10000, v = c & 0x07;
        else
            return false;
        if (end_ - p_ <= n) return false;
        for (int i = 1; i <= n; ++i) {
            if ((b(i) & 0xc0) != 0x80) return false;
            v = v << 6 | (b(i) & 0x3f);
        }
        // Catches what the lead byte alone lets through: e0 80 80 decodes to 0, below its minimum
        // 0x800, and f4 90 80 80 to 0x110000.
        if (v < min || v > 0x10ffff || (v >= 0xd800 && v <= 0xdfff)) return false;
        out.append(p_, size_t(n + 1));
        p_ += n + 1;
        return true;
    }
    // Reads a quoted string into out with its escapes resolved. False when the text ends before
    // the closing quote, on an unknown escape or on malformed UTF-8; out may then hold a part of
    // it.
    bool string(std::string& out) {
        if (!take('"')) return false;
        out.clear();
        while (p_ < end_) {
            // A run of plain characters at once.
            const char* run = p_;
            while (p_ < end_) {
                const auto u = static_cast<unsigned char>(*p_);
                if (u == '"' || u == '\\' || u < 0x20 || u >= 0x80) break;
                ++p_;
            }
            out.append(run, size_t(p_ - run));
            if (p_ == end_) break;
            const char c = *p_;
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON allows control characters in a string only as escapes, so a raw line break ends
            // the plain reading.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (static_cast<unsigned char>(c) >= 0x80) {
                if (!utf8(out)) return false;
                continue;
            }
            ++p_;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p_ == end_) return false;
            switch (*p_++) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t u = 0;
                    if (!unit(u)) return false;
                    // A low surrogate is valid only as the second half of a pair.
                    if (u >= 0xdc00 && u <= 0xdfff) return false;
                    if (u >= 0xd800 && u <= 0xdbff) {
                        uint32_t low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!unit(low) || low < 0xdc00 || low > 0xdfff) return false;
                        // Joins a surrogate pair: d83d de00 gives 0x10000 + (0x3d << 10) + 0x200 =
                        // 0x1f600.
                        u = 0x10000 + ((u - 0xd800) << 10) + (low - 0xdc00);
                    }
                    put(out, u);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    // Must stay declared before end_, which the constructor computes from it. Both point into the
    // caller's text, which has to outlive the reader.
    const char* p_;
    const char* end_;
    TableReader::Rows& rows_;
};

}  // namespace

Translations Translations::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the translation table " + file.string());
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string text = std::move(whole).str();
    Translations t;
    if (PlainTableReader(text, t.table_).read()) return t;
    // Drops the rows read before the refusal; otherwise they would mix with those of the second
    // pass.
    t.table_.clear();
    TableReader reader(t.table_);
    if (!nlohmann::json::sax_parse(text, &reader)) {
        // Bad syntax is reported with the file's name, a wrong shape with the handler's own
        // message.
        if (reader.problem == "not JSON" || reader.problem.empty())
            throw std::runtime_error("the translation table " + file.string() + " is not JSON");
        throw std::runtime_error(reader.problem);
    }
    return t;
}

Translations Translations::fromJson(const nlohmann::json& table) {
    if (!table.is_object()) throw std::runtime_error("the translation table is not an object");
    Translations t;
    for (const auto& [key, texts] : table.items()) {
        if (!texts.is_object()) throw std::runtime_error("translation key '" + key + "' has no texts");
        // Creates the row even if none of its texts is a string, so the key still counts in
        // size().
        auto& row = t.table_[key];
        for (const auto& [lang, text] : texts.items()) {
            if (text.is_string()) row[lang] = text.get<std::string>();
        }
    }
    return t;
}

// The pointer refers into table_ and holds only while that text stays there.
const std::string* Translations::find(std::string_view key, std::string_view language) const {
    auto row = table_.find(std::string(key));
    if (row == table_.end()) return nullptr;
    auto text = row->second.find(std::string(language));
    return text == row->second.end() ? nullptr : &text->second;
}

// An empty text counts as found and is returned as it is; only a missing one falls back.
std::string Translations::get(std::string_view key, std::string_view language) const {
    if (const std::string* t = find(key, language)) return *t;
    if (const std::string* t = find(key, "en")) return *t;
    return std::string(key);
}

// Asks for exactly this language, without the fallbacks of get.
bool Translations::has(std::string_view key, std::string_view language) const {
    return find(key, language) != nullptr;
}

}  // namespace fg
