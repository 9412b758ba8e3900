/*
 * Holds the game's save record, loads it on Awake and writes it on request. Loading tries the main
 * file, then the previous one, then starts a new record, moving unreadable files aside on the way.
 * SaveGame builds the text with its digest and either writes it directly or hands it to the
 * background writer, whose outcome is collected in Update or FlushSaves. A few flags link the two
 * sides: they record whether the main file is good enough to keep as the previous one, whether an
 * unreadable file blocks writing, and whether the loaded data failed its digest check.
 */
#include "progression/save_game_controller.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <exception>
#include <utility>
#include <vector>

#include "diagnostics/debug.hpp"
#include "host/services/background_writer.hpp"
#include "host/services/crypto.hpp"
#include "host/services/storage.hpp"
#include "progression/save_game_codec.hpp"

namespace hs {

// `writer` may be null; SaveGame then writes the file within the call, and Update and FlushSaves
// do nothing.
SaveGameController::SaveGameController(Storage& storage, const Crypto& crypto,
                                       std::string applicationVersion, BackgroundWriter* writer)
    : SingletonComponent({.duplicate = SingletonRules::DuplicateRule::DestroyObject,
                          .persistence = SingletonRules::Persistence::SurviveSceneLoads}),
      _storage(storage),
      _crypto(crypto),
      _writer(writer),
      _applicationVersion(std::move(applicationVersion)) {
  // Reserved once, because SaveGame builds its text in this buffer and reuses it.
  _text.reserve(kTextCapacity);
}

void SaveGameController::Awake() {
  LoadGame();
}

void SaveGameController::Update() {
  if (_writer == nullptr) return;
  WriteOutcome outcome;
  if (_writer->TakeOutcome(outcome)) NoteFinishedWrite(outcome);
}

void SaveGameController::OnApplicationPause(bool paused) {
  // A paused app may be ended by the system without another call, so submitted writes are finished
  // now. Changes made since the last SaveGame are not included.
  if (paused) FlushSaves();
}

void SaveGameController::OnDestroy() {
  FlushSaves();
}

void SaveGameController::FlushSaves() {
  if (_writer == nullptr) return;
  _writer->Flush();
  WriteOutcome outcome;
  // Taken after the flush, so the result of the write just finished is noted now instead of at a
  // later Update.
  if (_writer->TakeOutcome(outcome)) NoteFinishedWrite(outcome);
}

// Does for a background write what WriteFile and the end of SaveGame do for a direct one, so the
// two paths have to be changed together.
void SaveGameController::NoteFinishedWrite(const WriteOutcome& outcome) {
  _lastSaveStatus = outcome;
  if (!outcome) {
    _saveFailures.Happened(Now(), [&] {
      return "Could not save the game to " + FilePath(kFileName) + ": " + outcome.Message() +
             " (the game goes on; the next save tries again)";
    });
    return;
  }
  _saveFailures.Stopped("Saving the game");
  // Set only after a successful write: from now on the main file may be kept as the previous one.
  _mainFileGood = true;
  NoteWriteOutcome(outcome);
}

std::string SaveGameController::FilePath(std::string_view name) const {
  std::string path = _storage.DataFolder();
  path += '/';
  path += name;
  return path;
}

void SaveGameController::SaveGame() {
  // An edited file was loaded, so nothing is written and the last status stays as it was.
  if (_hacked) return;
  if (_mainBlocked) {
    // The unreadable file is never replaced; once it can be set aside, saving goes on.
    if (!SetAsideUnreadable(kFileName)) {
      _lastSaveStatus =
          Error{"the unreadable save file could not be moved aside: " + _setAsideError};
      return;
    }
    _mainBlocked = false;
  }
  // An exception while the text is built or written becomes a failed status, so the game goes on.
  try {
    // Version and the list bounds lie in the covered text, so both must be settled before it is
    // written and digested.
    _saveGameData.Version = _applicationVersion;
    SaveGameCodec::Bound(_saveGameData);
    // The digest member's value lies outside the covered text, so it is written last.
    SaveGameCodec::WriteCoveredText(_saveGameData, _text);
    Crypto::Sha256HexDigits digest;
    if (_crypto.Sha256HexInto(_text, digest)) {
      _saveGameData.HashOfContents.assign(digest.data(), digest.size());
      SaveGameCodec::FinishText(_saveGameData.HashOfContents, _text);
      if (_writer != nullptr) {
        // Written off the frame thread; the outcome comes back in Update.
        _writer->Submit(_text, _mainFileGood && !_previousBlocked);
        // Leaves before the reporting below, since the result is not known yet; until it arrives,
        // _lastSaveStatus describes an earlier save.
        return;
      }
      _lastSaveStatus = WriteFile(_text);
    } else {
      // A file without its true digest would load as edited: write nothing.
      _lastSaveStatus = Error{"the digest of the record could not be computed"};
    }
  } catch (const std::exception& e) {
    _lastSaveStatus = Error{e.what()};
  }
  // Reached by direct writes, a failed digest and exceptions, the last two also when there is a
  // background writer.
  const double now = Now();
  if (_lastSaveStatus) {
    _saveFailures.Stopped("Saving the game");
    return;
  }
  _saveFailures.Happened(now, [&] {
    return "Could not save the game to " + FilePath(kFileName) + ": " + _lastSaveStatus.Message() +
           " (the game goes on; the next save tries again)";
  });
}

double SaveGameController::Now() const {
  // While HasAwoken is false each call gives 0.0, so a problem log sees no time pass and prints
  // only the first of its repeats.
  return HasAwoken() ? GetTime().RealtimeSinceStartup() : 0.0;
}

Status SaveGameController::WriteFile(std::string_view text) {
  // Only a file this process loaded or wrote is known good enough to keep as the previous one.
  // An unreadable previous file that could not be set aside is not overwritten either.
  const bool keepPrevious = _mainFileGood && !_previousBlocked;
  WriteOutcome written = keepPrevious
                             ? _storage.ReplaceKeepingPrevious(kFileName, kPreviousFileName, text)
                             : _storage.ReplaceAtomically(kFileName, text);
  // On failure _mainFileGood keeps its value, and the caller does the reporting.
  if (!written) return written;
  _mainFileGood = true;
  NoteWriteOutcome(written);
  return {};
}

// Expects a write that succeeded. A previous file that was not kept, or a folder that was not
// synced, is logged but does not turn the save into a failure; each has its own log, so one can
// end while the other goes on.
void SaveGameController::NoteWriteOutcome(const WriteOutcome& written) {
  const double now = Now();
  if (written.previousKept) {
    _previousNotKept.Stopped("Keeping the previous save file");
  } else {
    _previousNotKept.Happened(now, [&] {
      return "Saved the game, but could not keep the file before it as " +
             FilePath(kPreviousFileName) + ": " + written.previousKept.Message();
    });
  }
  if (written.synced) {
    _notSynced.Stopped("Syncing the data folder");
  } else {
    _notSynced.Happened(now, [&] {
      return "Saved the game, but the data folder could not be synced, so the save may not "
             "survive a power loss: " +
             written.synced.Message();
    });
  }
}

void SaveGameController::LoadGame() {
  FlushSaves();  // what is read must be what was saved
  switch (LoadFile(kFileName)) {
    case FileLoad::Loaded:
      _mainFileGood = true;
      return;
    case FileLoad::Unreadable:
      // Once the file has been moved aside its name is free, and a new save can be written there.
      _mainBlocked = !SetAsideUnreadable(kFileName);
      if (_mainBlocked) {
        Debug::LogError("The save file " + FilePath(kFileName) +
                        " is unreadable and could not be moved aside (" + _setAsideError +
                        "), so it is left as it is and this session's progress stays in memory "
                        "until it can be");
      }
      break;
    case FileLoad::Missing:
      break;
  }
  // The next save must not keep the main file as the previous one: it is missing or unreadable,
  // and doing so would replace the file that may be about to load below.
  _mainFileGood = false;
  switch (LoadFile(kPreviousFileName)) {
    case FileLoad::Loaded:
      Debug::LogWarning("Loaded the previous save " + FilePath(kPreviousFileName) + " because " +
                        std::string(kFileName) + " was missing or unreadable");
      // _mainFileGood stays false, so the first save after this replaces the main file and leaves
      // the previous one alone.
      return;
    case FileLoad::Unreadable:
      // Never overwritten by a later save while it cannot be set aside.
      _previousBlocked = !SetAsideUnreadable(kPreviousFileName);
      break;
    case FileLoad::Missing:
      break;
  }
  // Skips EraseGame, which would save at once; SaveGame tries again to move the file aside
  // whenever it is called.
  if (_mainBlocked) {
    _saveGameData = hs::SaveGameData{};  // plays on in memory; the file stays as it is
    return;
  }
  EraseGame();
}

// Fills _saveGameData only when the text parses; for Missing and Unreadable the record stays as it
// was. An edited file still counts as Loaded.
SaveGameController::FileLoad SaveGameController::LoadFile(std::string_view name) {
  if (!_storage.Exists(name)) return FileLoad::Missing;
  Result<std::string> text = _storage.ReadAll(name, kMaxFileBytes);
  if (!text) {
    // The file can vanish between Exists and ReadAll. That has to count as Missing, because
    // Unreadable would make LoadGame try to move it aside.
    if (text.Code() == ENOENT) return FileLoad::Missing;
    Debug::LogWarning("Could not read the save file " + FilePath(name) + ": " + text.Message());
    return FileLoad::Unreadable;
  }
  Result<ParsedSave> parsed = SaveGameCodec::ParseText(text.Value());
  if (!parsed) {
    Debug::LogWarning("The save file " + FilePath(name) + " is unreadable: " + parsed.Message());
    return FileLoad::Unreadable;
  }
  // Computed from the file's own text and not from the repaired record, so clamped values or a
  // different member order do not make the digest fail.
  const std::string digest = _crypto.Sha256Hex(SaveGameCodec::CoveredText(text.Value()));
  ParsedSave& loaded = parsed.Value();
  _saveGameData = std::move(loaded.record);
  if (!loaded.hasHashOfContents || digest != _saveGameData.HashOfContents) {
    _hacked = true;
    Debug::LogWarning("The save file " + FilePath(name) +
                      " does not match its HashOfContents, so it was edited: the game uses its "
                      "values but will not write the save file again until restarted");
  }
  // A record from another application version turns the rating prompt on again. Version itself
  // changes at the next SaveGame.
  if (_saveGameData.Version != _applicationVersion) _saveGameData.UIRateGameEnabled = true;
  for (const std::string& repair : loaded.repairs) {
    Debug::LogWarning("The save file " + FilePath(name) +
                      " had a value the game corrected: " + repair);
  }
  return FileLoad::Loaded;
}

// Renames the file to the prefix plus the highest number so far plus one, so with 2, 3 and 4
// present it becomes 5. On failure it leaves the reason in _setAsideError for the caller's
// message.
bool SaveGameController::SetAsideUnreadable(std::string_view name) {
  std::vector<std::string> asides = _storage.List(kSetAsidePrefix);
  std::vector<long long> numbers;
  for (const std::string& aside : asides) {
    // Relies on List returning names that begin with the prefix.
    const std::string_view digits = std::string_view(aside).substr(kSetAsidePrefix.size());
    long long n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole rest of the name must be digits: "3.bak" parses as 3 but stops early, so it is
    // neither counted nor removed.
    if (ec == std::errc{} && end == digits.data() + digits.size()) numbers.push_back(n);
  }
  // Sorted as numbers, because as text 10 would come before 9 and be removed too early.
  std::sort(numbers.begin(), numbers.end());
  const std::string target =
      std::string(kSetAsidePrefix) + std::to_string(numbers.empty() ? 1 : numbers.back() + 1);
  const WriteOutcome moved = _storage.Rename(name, target);
  // Returns before the clean-up, so a failed move removes no older file.
  if (!moved) {
    _setAsideError = moved.Message();
    return false;
  }
  // Adds the file just moved, so it counts among those kept. If 3 were kept out of 5, the loop
  // below would remove indices 0 and 1; adding on the left avoids an unsigned subtraction that
  // would wrap when there are fewer files than that.
  numbers.push_back(numbers.empty() ? 1 : numbers.back() + 1);
  // Oldest first, until the newest kSetAsideKept are left.
  for (std::size_t i = 0; i + kSetAsideKept < numbers.size(); ++i) {
    (void)_storage.Remove(std::string(kSetAsidePrefix) + std::to_string(numbers[i]));
  }
  Debug::LogError("The save file " + FilePath(name) +
                  " could not be read, so it was moved aside as " + FilePath(target) + " (the " +
                  std::to_string(kSetAsideKept) + " newest such files are kept)");
  return true;
}

void SaveGameController::EraseGame() {
  _saveGameData = hs::SaveGameData{};
  // Allows one new file per session, so repeated loads that fail do not keep replacing it.
  if (_erased) {
    Debug::LogError(
        "The save file was already erased once in this session; playing on with a "
        "new record in memory (later saves keep trying)");
    return;
  }
  _erased = true;
  SaveGame();
  FlushSaves();  // the new file is read back
  // Reading back shows that the new file can really be loaded, whatever status the write gave, and
  // fills the record from it.
  if (LoadFile(kFileName) == FileLoad::Loaded) {
    _mainFileGood = true;
    Debug::Log("Started a new save file " + FilePath(kFileName));
    return;
  }
  // SaveGame has already put a version and perhaps a digest into the record, so it is reset to
  // plain defaults.
  _saveGameData = hs::SaveGameData{};
  Debug::LogError("Could not read back the new save file " + FilePath(kFileName) +
                  "; playing on with a new record in memory (later saves keep trying)");
}

}  // namespace hs
