#pragma once
// A "mailto:" address with a subject and a body, as the feedback e-mail of the rate prompt
// opens it. Subject and body are percent-encoded (UTF-8 bytes outside letters, digits and
// "-._~" become "%XX", a space "%20"), so a product name with "&" or "#", or a line break, cannot
// cut the link short or leak into another header field.

#include <string>
#include <string_view>

namespace hs {

class MailtoLink {
 public:
  // "mailto:" + address + "?subject=" + subject + "&body=" + body, each part encoded.
  // The address keeps "@" and the characters an address may hold unencoded ("+", "!", "'",
  // "*", ","); everything else in it is encoded too.
  static std::string Build(std::string_view address, std::string_view subject,
                           std::string_view body);

  // Percent-encoding of every byte outside letters, digits and "-._~" (upper-case hex).
  static std::string EncodeComponent(std::string_view text);
};

}  // namespace hs
