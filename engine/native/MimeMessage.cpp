/*
 * Builds a mail as one string: the headers first, then either a single base64 text part or a
 * multipart body holding the text and one attachment. The attachment's bytes arrive already read
 * in the parts, while the request's path supplies only its name and type. Date, message id and
 * boundary also come from the caller, so equal input gives an equal message.
 */
#include "engine/native/MimeMessage.h"

#include <ctime>

#include "engine/native/Base64.h"

namespace eng {

namespace {

bool isPlainAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

std::string withoutLineBreaks(std::string_view text) {
    std::string out;
    for (char c : text) out += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    return out;
}

// Header text as RFC 2047 encoded words of at most 39 bytes each (64 characters encoded), cut
// only between UTF-8 characters, folded onto continuation lines.
std::string encodedHeaderText(std::string_view text) {
    std::string clean = withoutLineBreaks(text);
    // Text up to 900 characters stays on one line, which with the header's name is still under the
    // 998 characters RFC 5322 allows.
    if (isPlainAscii(clean) && clean.size() <= 900) return clean;
    std::string out;
    size_t i = 0;
    while (i < clean.size()) {
        size_t end = std::min(clean.size(), i + 39);
        // Steps back while the next word would begin with a continuation byte. With 38 ASCII
        // letters and then a two-byte "é", end goes from 39 to 38 and the "é" moves whole to the
        // next word. Stopping at i + 1 keeps the loop advancing on malformed UTF-8.
        while (end < clean.size() && end > i + 1 && (static_cast<unsigned char>(clean[end]) & 0xc0) == 0x80)
            --end;
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64Encode(std::string_view(clean).substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

// A file name for the Content-Disposition header: plain ASCII without quotes or backslashes.
std::string safeFileName(const std::filesystem::path& file) {
    std::string name;
    for (char c : file.filename().string()) {
        // The test is per byte, so a space becomes one underscore and a two-byte "é" becomes two.
        const bool plain = c > 0x20 && c < 0x7f && c != '"' && c != '\\' && c != ';';
        name += plain ? c : '_';
    }
    return name.empty() ? "attachment" : name;
}

std::string rfc5322Date(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm utc{};
    ::gmtime_r(&t, &utc);
    // Fixed tables keep the names English, as the format demands, whatever the process locale is.
    // Zero seconds gives "Thu, 01 Jan 1970 00:00:00 +0000".
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return buf;
}

}  // namespace

std::string mimeTypeFor(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Setting bit 0x20 lowers ASCII letters and leaves the dot and digits alone, since they
    // already have it: ".PNG" becomes ".png".
    for (char& c : ext) c = static_cast<char>(c | 0x20);
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".gif") return "image/gif";
    if (ext == ".webp") return "image/webp";
    return "application/octet-stream";
}

std::string buildMimeMessage(const MailRequest& request, const MimeParts& parts) {
    std::string m;
    m += "From: " + withoutLineBreaks(parts.from) + "\r\n";
    if (!request.to.empty()) m += "To: " + withoutLineBreaks(request.to) + "\r\n";
    m += "Subject: " + encodedHeaderText(request.subject) + "\r\n";
    m += "Date: " + rfc5322Date(parts.dateEpochSeconds) + "\r\n";
    m += "Message-ID: <" + withoutLineBreaks(parts.messageId) + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    // Mail programs open a message marked so as a draft to send, not as one received.
    m += "X-Unsent: 1\r\n";
    // Carries its own headers and blank line, so it can either finish the message's header block
    // or stand as the first part of a multipart body.
    const std::string textPart =
        "Content-Type: text/plain; charset=UTF-8\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\n" +
        base64Encode(request.body, 76) + "\r\n";
    if (request.attachment.empty()) return m + textPart;

    const std::string& b = parts.boundary;
    m += "Content-Type: multipart/mixed; boundary=\"" + b + "\"\r\n\r\n";
    // Text ahead of the first delimiter is skipped by MIME readers and seen only in programs that
    // do not know MIME.
    m += "This is a message in MIME format.\r\n";
    m += "--" + b + "\r\n" + textPart;
    const std::string name = safeFileName(request.attachment);
    m += "--" + b + "\r\n";
    m += "Content-Type: " + mimeTypeFor(request.attachment) + "; name=\"" + name + "\"\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n";
    m += base64Encode(parts.attachmentBytes, 76) + "\r\n";
    m += "--" + b + "--\r\n";
    return m;
}

}  // namespace eng
