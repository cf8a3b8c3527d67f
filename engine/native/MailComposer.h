#pragma once
#include <filesystem>
#include <string>

namespace eng {

struct MailRequest {
    std::string to;  // one address, or empty to let the user choose
    std::string subject;
    std::string body;
    std::filesystem::path attachment;  // an image file, or empty
};

// Opens a mail ready to send in the user's mail program. What the user does there does not come
// back to the app. False when the mail was refused (an address that is not one, an attachment
// that cannot be read) or could not be handed over.
class MailComposer {
  public:
    virtual ~MailComposer() = default;
    virtual bool compose(const MailRequest& request) = 0;
};

// A plain address (local@domain) of the characters addresses use, so that it can never be
// read as a header, an option or anything but an address.
bool isMailAddress(std::string_view address);

}  // namespace eng
