/*
 * Turns command-line text, files or standard input into encrypted, decrypted, escaped, checked or
 * converted output, and reports the outcome as an exit code. Input arrives as a Result, and one
 * that cannot be read ends in UsageError, which prints the reason to standard error. Encrypting
 * and decrypting share RunCipher, which parses the options, loads the key and IV, and only then
 * reads the text. The save check and the tick conversion need no secrets and work straight on
 * their input. Nothing is kept between calls, so the commands can run in any order.
 */
#include "tool_commands.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "marketing/query_cipher.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "util/date_time.hpp"
#include "util/json.hpp"
#include "util/number_text.hpp"
#include "util/string_extension.hpp"
#include "util/text_file.hpp"
#include "util/url_escape.hpp"

namespace hs::tool {
namespace {

// 16 << 20 is 16 * 1,048,576 = 16,777,216 bytes, one limit for both files and standard input.
constexpr std::size_t kMaxInputBytes = 16 << 20;
// SaveCheck uses this name twice, to cut the text before hashing and to look up the stored digest,
// so both must stay the same. It is also printed through data() with %s, which works because the
// view covers a whole string literal with its closing NUL.
constexpr std::string_view kDigestKey = "HashOfContents";

// Returns the exit code so that a command can print and leave in one statement. LoadCipher drops
// the value, because it reports failure by returning nothing.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "harbour-siege-tool: %s\n(see harbour-siege-tool --help)\n",
               message.c_str());
  return ExitUsage;
}

// Removes at most one line break, the '\n' before the '\r', so "abc\r\n" becomes "abc" while
// "abc\n\n" keeps one '\n'. Empty text passes through unchanged.
std::string WithoutFinalLineBreak(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

// Files and standard input alike stop at kMaxInputBytes while reading (a device without end
// included); the message says which case it was.
Result<std::string> ReadFile(const std::string& path) { return ReadTextFile(path, kMaxInputBytes); }

Result<std::string> ReadStandardInput() {
  return ReadTextStream(stdin, "standard input", kMaxInputBytes);
}

// The one text argument, or standard input (without its final line break) when there is none.
// An error says why there is no text.
Result<std::string> TextArgument(const Arguments& rest) {
  if (rest.size() > 1) return Error{"give one text (quote it) or none to read standard input"};
  // An argument is used exactly as given, with no line break removed. An empty argument still
  // counts as a text and does not switch to standard input.
  if (rest.size() == 1) return rest[0];
  Result<std::string> input = ReadStandardInput();
  if (!input) return input;
  return WithoutFinalLineBreak(std::move(input).Value());
}

// An empty file name means the option was not given, which sends Secret to the environment
// instead.
struct CipherOptions {
  std::string keyFile;
  std::string ivFile;
  bool raw = false;  // decrypt: print control bytes to a terminal too
  Arguments rest;
};

// Sets error whenever it returns nothing and leaves it alone on success. Options and text may be
// mixed in any order up to "--".
std::optional<CipherOptions> ParseCipherOptions(const Arguments& args, std::string& error) {
  CipherOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The exact names must be tested before the --key and --iv prefixes below, which match them
    // too. The file name has to be a separate argument: --key-file=x fails this test and is
    // refused by the prefix test.
    if (arg == "--key-file" || arg == "--iv-file") {
      if (i + 1 >= args.size()) {
        error = arg + " needs a file name";
        return std::nullopt;
      }
      (arg == "--key-file" ? options.keyFile : options.ivFile) = args[++i];
    } else if (arg == "--raw") {
      options.raw = true;
    } else if (arg.rfind("--key", 0) == 0 || arg.rfind("--iv", 0) == 0) {
      // A key on the command line ends up in shell histories and process lists.
      error =
          "the key and IV are never taken from the command line; use --key-file and "
          "--iv-file, or HARBOUR_AES_KEY and HARBOUR_AES_IV_BASE64";
      return std::nullopt;
    } else if (arg == "--") {
      // Everything after "--" is text, so "-- --raw" yields the text "--raw". The + 1 skips the
      // "--" itself, and the range is empty when nothing follows it.
      options.rest.insert(options.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          args.end());
      break;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      error = "unknown option " + arg;
      return std::nullopt;
    } else {
      // Text with a single leading dash, such as -abc or a lone "-", also lands here, since only
      // two dashes mark an option.
      options.rest.push_back(arg);
    }
  }
  return options;
}

// The mask 077 keeps the group and other permission bits: mode 0600 leaves 0 and stays silent,
// 0640 leaves 040 and warns. This is advice only; the secret is still used, and a failed stat
// prints nothing.
void WarnIfReadableByOthers(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
    std::fprintf(stderr,
                 "harbour-siege-tool: warning: %s can be read by other users (chmod 600 it)\n",
                 path.c_str());
  }
}

// A secret from a file (one final line break ignored) or else from the environment.
std::optional<std::string> Secret(const std::string& file, const char* variable, const char* what,
                                  std::string& error) {
  // A named file takes priority, and if it cannot be read the call fails rather than falling back
  // to the environment.
  if (!file.empty()) {
    Result<std::string> text = ReadFile(file);
    if (!text) {
      error = "the " + std::string(what) + " file: " + text.Message();
      return std::nullopt;
    }
    WarnIfReadableByOthers(file);
    return WithoutFinalLineBreak(std::move(text).Value());
  }
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as missing. Unlike file contents, its value is used
  // without removing a line break.
  if (value == nullptr || *value == '\0') {
    // The word in what also forms the option name, so "iv" gives "no iv: give --iv-file FILE or
    // set HARBOUR_AES_IV_BASE64". It must therefore match the options ParseCipherOptions knows.
    error = std::string("no ") + what + ": give --" + what + "-file FILE or set " + variable;
    return std::nullopt;
  }
  return std::string(value);
}

// Loads the cipher; on failure prints the reason (never the secret) and gives nothing.
std::optional<QueryCipher> LoadCipher(const Crypto& crypto, const CipherOptions& options) {
  std::string error;
  // The key is settled before the IV is looked at, so when both are missing only the key is
  // reported.
  const std::optional<std::string> key = Secret(options.keyFile, "HARBOUR_AES_KEY", "key", error);
  if (!key) {
    UsageError(error);
    return std::nullopt;
  }
  const std::optional<std::string> iv =
      Secret(options.ivFile, "HARBOUR_AES_IV_BASE64", "iv", error);
  if (!iv) {
    UsageError(error);
    return std::nullopt;
  }
  Result<QueryCipher> cipher = QueryCipher::FromSettings(crypto, *key, *iv);
  if (!cipher) {
    UsageError(cipher.Message());
    return std::nullopt;
  }
  return std::move(cipher).Value();
}

// A byte that makes a terminal do something rather than show a character (tab and line break
// are harmless and allowed).
bool IsControlByte(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass as less than 0x20;
  // the cast makes it 195, so it is not taken for a control byte. A carriage return does count as
  // one.
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && b != '\t' && b != '\n') || b == 0x7F;
}

// The plain bytes exactly as they are, NUL bytes included. On a terminal, control bytes are
// refused unless `raw`, so decrypted text cannot drive the terminal; there a line break is
// added at the end for the prompt's sake.
int WritePlain(const std::string& plain, bool raw) {
  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  if (terminal && !raw && std::any_of(plain.begin(), plain.end(), IsControlByte)) {
    std::fprintf(stderr,
                 "harbour-siege-tool: the plain text holds control bytes, so it is not printed "
                 "to a terminal; redirect it to a file or pass --raw\n");
    return ExitFailed;
  }
  // The chain stops at the first failure. fwrite takes a length, so NUL bytes do not end the
  // output, and fflush brings out a write error, such as a full disk, while it can still change
  // the exit code.
  const bool written = std::fwrite(plain.data(), 1, plain.size(), stdout) == plain.size() &&
                       (!terminal || std::fputc('\n', stdout) != EOF) && std::fflush(stdout) == 0;
  if (!written) {
    std::fprintf(stderr, "harbour-siege-tool: cannot write the plain text\n");
    return ExitFailed;
  }
  return ExitOk;
}

// The secrets are loaded before the text is read, so a missing key is reported at once instead of
// after waiting for standard input.
int RunCipher(const Arguments& args, bool encrypt) {
  std::string error;
  const std::optional<CipherOptions> options = ParseCipherOptions(args, error);
  if (!options) return UsageError(error);
  // TextArgument makes the same check, but here it comes before any key file is opened.
  if (options->rest.size() > 1)
    return UsageError("give one text (quote it) or none to read standard input");
  const OpenSslCrypto crypto;
  const std::optional<QueryCipher> cipher = LoadCipher(crypto, *options);
  // LoadCipher has already printed the reason, so only the exit code is left to return.
  if (!cipher) return ExitUsage;
  const Result<std::string> text = TextArgument(options->rest);
  if (!text) return UsageError(text.Message());
  if (encrypt) {
    if (options->raw) return UsageError("--raw goes with decrypt only");
    std::printf("%s\n", cipher->Encrypt(text.Value()).c_str());
    return ExitOk;
  }
  const Result<std::string> plain = cipher->Decrypt(text.Value());
  // Text that does not decrypt is a failed check of the data, hence ExitFailed rather than
  // ExitUsage.
  if (!plain) {
    std::fprintf(stderr, "harbour-siege-tool: cannot decrypt: %s\n", plain.Message().c_str());
    return ExitFailed;
  }
  return WritePlain(plain.Value(), options->raw);
}

}  // namespace

int Encrypt(const Arguments& args) {
  return RunCipher(args, true);
}

int Decrypt(const Arguments& args) {
  return RunCipher(args, false);
}

// No options are parsed here, so an argument with leading dashes is escaped like any other text.
int UrlEscapeCommand(const Arguments& args) {
  const Result<std::string> text = TextArgument(args);
  if (!text) return UsageError("url-escape: " + text.Message());
  std::printf("%s\n", UrlEscape(text.Value()).c_str());
  return ExitOk;
}

int SaveCheck(const Arguments& args) {
  if (args.size() > 1)
    return UsageError("save-check takes one file name (or none to read standard input)");
  Result<std::string> read = args.empty() ? ReadStandardInput() : ReadFile(args[0]);
  if (!read) return UsageError(read.Message());
  const std::string& text = read.Value();
  // The digest covers the text up to and including the last occurrence of the key's name.
  const OpenSslCrypto crypto;
  // For {"a":1,"HashOfContents":"x"} the hashed part is {"a":1,"HashOfContents, which leaves the
  // stored digest outside its own hash. The raw text is hashed, not the parsed JSON, because
  // writing it out again could change the spacing.
  const std::string computed =
      crypto.Sha256Hex(StringExtension::RemoveEverythingAfterLast(text, kDigestKey));
  const Result<Json> parsed = JsonFromText(text);
  if (!parsed || !parsed.Value().is_object()) {
    std::printf("not a save file: %s\n", parsed ? "not a JSON object" : parsed.Message().c_str());
    return ExitFailed;
  }
  const Json& record = parsed.Value();
  const auto stored = record.find(std::string(kDigestKey));
  // A digest of another JSON type is reported as missing too. This test must precede get_ref,
  // which requires a string.
  if (stored == record.end() || !stored->is_string()) {
    std::printf("digest missing: the file has no %s text (computed %s)\n", kDigestKey.data(),
                computed.c_str());
    return ExitFailed;
  }
  const std::string& storedDigest = stored->get_ref<const std::string&>();
  // The comparison is exact, so a digest that differs only in letter case is a mismatch.
  if (storedDigest != computed) {
    std::printf("digest does not match: stored %s, computed %s\n", storedDigest.c_str(),
                computed.c_str());
    return ExitFailed;
  }
  std::printf("digest matches: %s\n", computed.c_str());
  return ExitOk;
}

// A number is tried first and a date second. A number outside the tick range is reported as such
// and never tried as a date.
int Ticks(const Arguments& args) {
  const Result<std::string> read = TextArgument(args);
  if (!read) return UsageError("ticks: " + read.Message());
  const std::string* text = &read.Value();
  if (const std::optional<std::int64_t> ticks = NumberText::ParseInt64(*text)) {
    const std::optional<DateTime> date = DateTime::FromTicks(*ticks);
    if (!date)
      return UsageError("ticks must lie between 0 and " + std::to_string(DateTime::MaxTicks));
    std::printf("%s\n", date->ToTimestampText().c_str());
    return ExitOk;
  }
  const std::optional<DateTime> date = DateTime::ParseTimestampText(*text);
  if (!date) {
    return UsageError("\"" + *text +
                      "\" is neither a tick count nor a date in the form "
                      "\"MM/dd/yyyy hh:mm:ss tt\" (for example \"03/27/2001 04:13:10 PM\")");
  }
  // The cast matches %lld on platforms where std::int64_t is long. One second is 10,000,000 ticks
  // of 100 ns.
  std::printf("%lld\n", static_cast<long long>(date->Ticks()));
  return ExitOk;
}

// The text goes through "%s" instead of being the format itself, because it contains "%xx", which
// fprintf would read as a conversion.
void PrintUsage(bool toError) {
  std::fprintf(
      toError ? stderr : stdout, "%s",
      "usage: harbour-siege-tool COMMAND [ARGUMENTS]\n"
      "\n"
      "  encrypt [--key-file FILE] [--iv-file FILE] [TEXT]\n"
      "      the house-ad query cipher (Rijndael, 256-bit block and key, CBC, zero padding) as "
      "Base64\n"
      "  decrypt [--key-file FILE] [--iv-file FILE] [--raw] [BASE64]\n"
      "      the reverse: the plain bytes exactly, only the zero padding at the end removed;\n"
      "      control bytes are not printed to a terminal unless --raw\n"
      "      The key (32 characters) and the IV (Base64 of 32 bytes) come from the files, else "
      "from\n"
      "      HARBOUR_AES_KEY and HARBOUR_AES_IV_BASE64; never from the command line.\n"
      "  url-escape [TEXT]\n"
      "      escapes a text for an address the way the game does (space \"+\", others \"%xx\")\n"
      "  save-check [FILE]\n"
      "      says whether a save file's HashOfContents digest matches its text\n"
      "  ticks [\"MM/dd/yyyy hh:mm:ss tt\" | TICKS]\n"
      "      converts a local date and time to 100-ns ticks since 0001-01-01, or ticks back\n"
      "\n"
      "A command without its TEXT reads standard input (one final line break ignored).\n"
      "Exit status: 0 done, 1 check failed or text does not decrypt, 2 bad usage or input.\n");
}

}  // namespace hs::tool
