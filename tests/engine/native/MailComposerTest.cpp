/*
 * Checks the way from a mail request to a message file and a launched mail program, along with the
 * Base64 and address helpers it rests on. Built messages are read back by a small parser written
 * here, independent of the builder, which unfolds headers and splits parts. The desktop tests
 * share a fixture whose mail program is a script that records its arguments. A launch has to be
 * waited for before those arguments are read.
 */
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "FakeProgram.h"
#include "engine/core/Clock.h"
#include "engine/native/Base64.h"
#include "engine/native/DesktopMailComposer.h"
#include "engine/native/MimeMessage.h"
#include "engine/native/RecordingMailComposer.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A message read back as a mail program would: headers unfolded, parts split at the boundary.
struct ParsedMessage {
    // Keyed by the exact header name. A repeated header replaces the earlier one, so a count tells
    // whether a header is present, not how often.
    std::map<std::string, std::string> headers;
    std::string body;
};

// Splits at the first empty line; with none, the whole text is taken as headers and the body is
// empty. It serves for a whole message and for one part alike, since both have the same shape.
ParsedMessage parseMessage(const std::string& text) {
    ParsedMessage m;
    const size_t end = text.find("\r\n\r\n");
    std::string head = text.substr(0, end);
    m.body = end == std::string::npos ? "" : text.substr(end + 4);
    std::string unfolded;
    for (size_t i = 0; i < head.size(); ++i) {
        // Skipping two here plus the loop's own step drops the line break and the blank after it.
        // Encoded words split over two lines then stand side by side, as the blank between them is
        // not part of the text.
        if (head.compare(i, 3, "\r\n ") == 0)
            i += 2;  // a folded line goes on after the blank
        else
            unfolded += head[i];
    }
    size_t pos = 0;
    while (pos < unfolded.size()) {
        size_t eol = unfolded.find("\r\n", pos);
        // The last header line has no line break left, because the text was cut just before the
        // empty line.
        if (eol == std::string::npos) eol = unfolded.size();
        const std::string line = unfolded.substr(pos, eol - pos);
        const size_t colon = line.find(": ");
        EXPECT_NE(colon, std::string::npos) << "not a header line: " << line;
        if (colon != std::string::npos) m.headers[line.substr(0, colon)] = line.substr(colon + 2);
        pos = eol + 2;
    }
    return m;
}

// The text of RFC 2047 encoded words ("=?UTF-8?B?...?="), joined; plain text as it stands.
std::string decodeHeader(const std::string& value) {
    if (value.rfind("=?UTF-8?B?", 0) != 0) return value;
    std::string out;
    size_t pos = 0;
    while ((pos = value.find("=?UTF-8?B?", pos)) != std::string::npos) {
        // The 10 is the length of "=?UTF-8?B?". Base64 has no question mark, so the next "?=" ends
        // this word. Text that does not decode leaves a visible marker, which then fails the
        // comparison.
        const size_t end = value.find("?=", pos + 10);
        out += base64Decode(value.substr(pos + 10, end - pos - 10)).value_or("<bad base64>");
        pos = end + 2;
    }
    return out;
}

// Needs a Content-Type header with a quoted boundary; at() throws if the header is absent. For
// boundary="=_b_42" the parts are separated by "--=_b_42".
std::vector<ParsedMessage> splitParts(const ParsedMessage& m) {
    const std::string& type = m.headers.at("Content-Type");
    const size_t b = type.find("boundary=\"");
    const std::string boundary = "--" + type.substr(b + 10, type.find('"', b + 10) - b - 10);
    std::vector<ParsedMessage> parts;
    size_t pos = m.body.find(boundary);
    while (pos != std::string::npos) {
        pos += boundary.size();
        // Two more hyphens right after the boundary mark the end of the last part.
        if (m.body.compare(pos, 2, "--") == 0) break;
        // The line break before a boundary belongs to the boundary, so it is left out of the part.
        // If it were kept, a body would seem to end in an extra line break. The 2 added to pos on
        // the next line skips the break that follows the boundary.
        const size_t next = m.body.find("\r\n" + boundary, pos);
        parts.push_back(parseMessage(m.body.substr(pos + 2, next - pos - 2)));
        pos = next == std::string::npos ? next : next + 2;
    }
    return parts;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Base64, encodesAndDecodesEveryByteAndLength) {
    // The lengths from 0 to 6 cover each padding case twice: "f" needs two signs, "fo" one, "foo"
    // none. The last row yields a slash and contains a zero byte, hence its stated length.
    const std::vector<std::pair<std::string, std::string>> known = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // 256 bytes become 344 characters, so wrapping at 76 makes four full lines and one of 40.
    // Decoding must skip the line breaks, yet still refuse a foreign character or data after the
    // padding.
    const std::string wrapped = base64Encode(all, 76);
    EXPECT_EQ(wrapped.find("\r\n"), 76u);
    EXPECT_EQ(base64Decode(wrapped), all);
    EXPECT_FALSE(base64Decode("Zm9v!").has_value());
    EXPECT_FALSE(base64Decode("Zg==Zg").has_value());
}

TEST(MailAddress, onlyPlainAddressesPass) {
    // The check is narrower than the mail standards, which allow quoted names. A leading hyphen is
    // refused because the address later becomes a command argument, where it could be read as an
    // option, and a line break because it could start a new header.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"support@forkgauge.example", true},
        {"a.b+c@x-y.org", true},
        {"x@localhost", true},
        {"", false},
        {"plain", false},
        {"@x.org", false},
        {"a@", false},
        {"a@b@c", false},
        {"-oProxyCommand@x.org", false},
        {"a@-x.org", false},
        {"a..b@x.org", false},
        {"a@x..org", false},
        {".a@x.org", false},
        {"a@x.org.", false},
        {"a b@x.org", false},
        {"a@x.org\r\nBcc: e@vil.org", false},
        {"\"quoted\"@x.org", false},
        {"a@x_y.org", false},
        {std::string(250, 'a') + "@x.org", false},
    };
    for (const auto& [address, ok] : cases) EXPECT_EQ(isMailAddress(address), ok) << address;
}

TEST(MimeMessage, aMailWithAnAttachmentParsesBack) {
    // The attachment path supplies just the file name here; the bytes come from the parts below,
    // so the file need not exist.
    MailRequest request{"friend@example.org", "Have you tried ForkGauge? — ¡Sí!",
                        "Stop counting calories!\nÇa va.", "/somewhere/logoPromo.png"};
    std::string image;
    // As 7 is odd, the products modulo 256 run through all 256 byte values, line breaks and zero
    // included.
    for (int i = 0; i < 1000; ++i) image += static_cast<char>(i * 7 % 256);
    // The time is in seconds since 1970: 1767225600 is 20454 whole days, which is midnight UTC on
    // 1 January 2026. The message ID is given without the angle brackets that the builder adds.
    const MimeParts parts{"me@host", "123.abc@host", "=_b_42", 1767225600, image};
    const ParsedMessage m = parseMessage(buildMimeMessage(request, parts));

    EXPECT_EQ(m.headers.at("From"), "me@host");
    EXPECT_EQ(m.headers.at("To"), "friend@example.org");
    EXPECT_EQ(decodeHeader(m.headers.at("Subject")), request.subject);
    EXPECT_EQ(m.headers.at("Date"), "Thu, 01 Jan 2026 00:00:00 +0000");
    EXPECT_EQ(m.headers.at("Message-ID"), "<123.abc@host>");
    EXPECT_EQ(m.headers.at("MIME-Version"), "1.0");
    const std::vector<ParsedMessage> p = splitParts(m);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].headers.at("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(base64Decode(p[0].body), request.body);
    EXPECT_EQ(p[1].headers.at("Content-Type"), "image/png; name=\"logoPromo.png\"");
    EXPECT_EQ(p[1].headers.at("Content-Disposition"), "attachment; filename=\"logoPromo.png\"");
    EXPECT_EQ(base64Decode(p[1].body), image);
}

TEST(MimeMessage, headerTextCannotAddHeadersAndLongSubjectsStayWithinLineLimits) {
    // The 300 equal bytes become 400 Base64 characters, too long for one line, so they have to be
    // spread over several encoded words.
    const std::vector<std::string> subjects = {
        "I need support.\r\nBcc: everyone@example.org", "Línea\nBcc: x@y.z",
        std::string(60, 'a') + "é" + std::string(200, 'b'),
        std::string(300, '\xc3'),  // broken UTF-8 bytes are still carried, never split a line
    };
    for (const std::string& subject : subjects) {
        const std::string text = buildMimeMessage({"", subject, "", ""}, {"me@host", "1@host", "=_b", 0, ""});
        const ParsedMessage m = parseMessage(text);
        EXPECT_EQ(m.headers.count("Bcc"), 0u) << subject;
        EXPECT_EQ(m.headers.count("To"), 0u);
        // Measures the longest raw header line before unfolding, without its line break. The
        // parser joins folded lines, so the parsed message could not show this.
        size_t pos = 0, longest = 0;
        const std::string head = text.substr(0, text.find("\r\n\r\n"));
        while (pos <= head.size()) {
            const size_t eol = std::min(head.find("\r\n", pos), head.size());
            longest = std::max(longest, eol - pos);
            pos = eol + 2;
        }
        EXPECT_LE(longest, 78u) << subject;
        // Each CR and each LF becomes a blank of its own, so "support.\r\nBcc" turns into
        // "support.", two blanks and "Bcc", all still within the subject.
        const std::string expected = [&] {
            std::string s;
            for (char c : subject) s += (c == '\r' || c == '\n') ? ' ' : c;
            return s;
        }();
        EXPECT_EQ(decodeHeader(m.headers.at("Subject")), expected);
    }
}

class DesktopMailTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse. The folder has to exist before the
    // script is written into it, and the composer needs the script's path, so the order must stay.
    test::TempFolder dir;
    test::FakeProgram mailer{dir.path(), "xdg-email"};
    VirtualClock clock;
    DesktopMailComposer composer{dir / "docs", clock, mailer.path().string()};

    fs::path writeImage(const std::string& bytes) {
        const fs::path p = dir / "logoPromo.png";
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
};

TEST_F(DesktopMailTest, writesTheMessageToTheOutboxAndHandsItToTheMailProgram) {
    // The length is given because the bytes include zeros; without it the string would stop after
    // the first eight.
    const std::string image("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    MailRequest request{"support@forkgauge.example", "I need support.", "Body $(rm -rf ~) `x` 'y' \"z\"",
                        writeImage(image)};
    ASSERT_TRUE(composer.compose(request));
    // Waits for the script to end. Before that its argument file may be missing or half written,
    // so this must come before the arguments are read.
    EXPECT_EQ(composer.lastLaunch().get(), 0);

    EXPECT_EQ(composer.lastMessage().parent_path(), dir / "docs" / "outbox");
    EXPECT_EQ(composer.lastMessage().extension(), ".eml");
    const ParsedMessage m = parseMessage(readAll(composer.lastMessage()));
    EXPECT_EQ(m.headers.at("To"), request.to);
    EXPECT_EQ(m.headers.at("Subject"), request.subject);
    const std::vector<ParsedMessage> parts = splitParts(m);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(base64Decode(parts[0].body), request.body);
    EXPECT_EQ(base64Decode(parts[1].body), image);

    // The body holds quotes, backticks and $(...), so an exact match shows that no shell took it
    // apart on the way. The recipient comes last, after all the options.
    const std::vector<std::string> expected = {"--utf8",
                                               "--subject",
                                               request.subject,
                                               "--body",
                                               request.body,
                                               "--attach",
                                               request.attachment.string(),
                                               request.to};
    EXPECT_EQ(mailer.arguments(), expected);
}

TEST_F(DesktopMailTest, aMailWithoutRecipientOrAttachmentLeavesThemOut) {
    ASSERT_TRUE(composer.compose({"", "Have you tried ForkGauge?", "Stop counting calories!", ""}));
    EXPECT_EQ(composer.lastLaunch().get(), 0);
    const std::vector<std::string> expected = {"--utf8", "--subject", "Have you tried ForkGauge?", "--body",
                                               "Stop counting calories!"};
    EXPECT_EQ(mailer.arguments(), expected);
    const ParsedMessage m = parseMessage(readAll(composer.lastMessage()));
    EXPECT_EQ(m.headers.count("To"), 0u);
    // Without an attachment there is no multipart wrapper: the message body is itself the Base64
    // text, so it is decoded without splitting.
    EXPECT_EQ(base64Decode(m.body), "Stop counting calories!");
}

TEST_F(DesktopMailTest, twoMailsInTheSameSecondAreTwoFiles) {
    ASSERT_TRUE(composer.compose({"", "one", "", ""}));
    // A copy, since the composer's last message changes with the next mail. Nothing in this test
    // advances the clock, so the file name cannot depend on the time alone.
    const fs::path first = composer.lastMessage();
    // Both launches write the same argument file, so the first is allowed to end before the second
    // starts.
    composer.lastLaunch().wait();
    ASSERT_TRUE(composer.compose({"", "two", "", ""}));
    EXPECT_NE(first, composer.lastMessage());
    EXPECT_EQ(parseMessage(readAll(first)).headers.at("Subject"), "one");
}

TEST_F(DesktopMailTest, badRecipientsAndMissingAttachmentsAreRefusedAndNothingRuns) {
    // The first three fail on the recipient. The last has an empty recipient, which is allowed,
    // and is refused only because its attachment does not exist.
    const std::vector<MailRequest> refused = {
        {"--attach=/etc/shadow", "s", "b", ""},
        {"not an address", "s", "b", ""},
        {"a@b.org\nBcc: c@d.org", "s", "b", ""},
        {"", "s", "b", dir / "missing.png"},
    };
    for (const MailRequest& r : refused) {
        EXPECT_FALSE(composer.compose(r)) << r.to;
        EXPECT_TRUE(composer.lastMessage().empty());
    }
    EXPECT_FALSE(mailer.ran());
    // The outbox folder may have been created, but it must hold no message.
    EXPECT_FALSE(fs::exists(dir / "docs" / "outbox") && !fs::is_empty(dir / "docs" / "outbox"));
}

TEST(RecordingMailComposer, keepsEachMailAndRefusesBadRecipients) {
    RecordingMailComposer mail;
    EXPECT_TRUE(mail.compose({"a@b.org", "s", "b", "logoPromo.png"}));
    EXPECT_FALSE(mail.compose({"-x", "s", "b", ""}));
    // The refused mail must leave no entry, and the size is asserted first because the next line
    // reads element 0.
    ASSERT_EQ(mail.mails.size(), 1u);
    EXPECT_EQ(mail.mails[0].attachment, "logoPromo.png");
}

}  // namespace
}  // namespace eng
