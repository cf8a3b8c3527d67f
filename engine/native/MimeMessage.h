#pragma once
#include <cstdint>
#include <string>

#include "engine/native/MailComposer.h"

namespace eng {

struct MimeParts {
    std::string from;
    std::string messageId;  // without the angle brackets
    std::string boundary;
    int64_t dateEpochSeconds = 0;
    std::string attachmentBytes;  // the file's contents; the name comes from the request
};

// An RFC 5322 message with MIME (RFC 2045-2047): the body as UTF-8 text, the attachment as a
// base64 part. Lines end in CRLF. Header texts are cleaned of line breaks and encoded when they
// are not plain ASCII, so no text from the app can add a header.
std::string buildMimeMessage(const MailRequest& request, const MimeParts& parts);

// The MIME type of an attachment by its file extension (image/png, image/jpeg...).
std::string mimeTypeFor(const std::filesystem::path& file);

}  // namespace eng
