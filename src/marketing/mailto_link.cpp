/*
 * Builds the link by running address, subject and body through one encoder; the address differs
 * only in the extra characters it keeps.
 */
#include "marketing/mailto_link.hpp"

namespace hs {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : text) {
    if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
      out.push_back(c);
      continue;
    }
    // Where char is signed, a byte above 0x7F is negative and would index outside kHex. The UTF-8
    // bytes 0xC3 0xA9 come out as "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    out.push_back('%');
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0x0F]);
  }
}

}  // namespace

std::string MailtoLink::EncodeComponent(std::string_view text) {
  std::string out;
  // Sized for the worst case, where every byte becomes three characters.
  out.reserve(text.size() * 3);
  AppendEncoded(out, text, {});
  return out;
}

std::string MailtoLink::Build(std::string_view address, std::string_view subject,
                              std::string_view body) {
  std::string out = "mailto:";
  AppendEncoded(out, address, "@+!'*,");
  out += "?subject=";
  AppendEncoded(out, subject, {});
  out += "&body=";
  AppendEncoded(out, body, {});
  return out;
}

}  // namespace hs
