#include "progression/save_game_controller.hpp"

#include <cerrno>
#include <exception>
#include <utility>

#include "diagnostics/debug.hpp"
#include "host/services/crypto.hpp"
#include "host/services/storage.hpp"
#include "progression/save_game_codec.hpp"

namespace hs {

SaveGameController::SaveGameController(Storage& storage, const Crypto& crypto,
                                       std::string applicationVersion)
    : SingletonComponent({.duplicate = SingletonRules::DuplicateRule::DestroyObject,
                          .persistence = SingletonRules::Persistence::SurviveSceneLoads}),
      _storage(storage),
      _crypto(crypto),
      _applicationVersion(std::move(applicationVersion)) {
  _text.reserve(kTextCapacity);
}

void SaveGameController::Awake() {
  LoadGame();
}

std::string SaveGameController::FilePath(std::string_view name) const {
  std::string path = _storage.DataFolder();
  path += '/';
  path += name;
  return path;
}

void SaveGameController::SaveGame() {
  if (_hacked) return;
  try {
    _saveGameData.Version = _applicationVersion;
    SaveGameCodec::Bound(_saveGameData);
    // The digest member's value lies outside the covered text, so it is written last.
    SaveGameCodec::WriteCoveredText(_saveGameData, _text);
    Crypto::Sha256HexDigits digest;
    if (_crypto.Sha256HexInto(_text, digest)) {
      _saveGameData.HashOfContents.assign(digest.data(), digest.size());
      SaveGameCodec::FinishText(_saveGameData.HashOfContents, _text);
      _lastSaveStatus = WriteFile(_text);
    } else {
      // A file without its true digest would load as edited: write nothing.
      _lastSaveStatus = Error{"the digest of the record could not be computed"};
    }
  } catch (const std::exception& e) {
    _lastSaveStatus = Error{e.what()};
  }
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
  return HasAwoken() ? GetTime().RealtimeSinceStartup() : 0.0;
}

Status SaveGameController::WriteFile(std::string_view text) {
  // Only a file this process loaded or wrote is known good enough to keep as the previous one.
  WriteOutcome written = _mainFileGood
                             ? _storage.ReplaceKeepingPrevious(kFileName, kPreviousFileName, text)
                             : _storage.ReplaceAtomically(kFileName, text);
  if (!written) return written;
  _mainFileGood = true;
  NoteWriteOutcome(written);
  return {};
}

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
  switch (LoadFile(kFileName)) {
    case FileLoad::Loaded:
      _mainFileGood = true;
      return;
    case FileLoad::Unreadable:
      SetAsideUnreadable();
      break;
    case FileLoad::Missing:
      break;
  }
  _mainFileGood = false;
  if (_storage.Exists(kPreviousFileName) && LoadFile(kPreviousFileName) == FileLoad::Loaded) {
    Debug::LogWarning("Loaded the previous save " + FilePath(kPreviousFileName) + " because " +
                      std::string(kFileName) + " was missing or unreadable");
    return;
  }
  EraseGame();
}

SaveGameController::FileLoad SaveGameController::LoadFile(std::string_view name) {
  if (!_storage.Exists(name)) return FileLoad::Missing;
  Result<std::string> text = _storage.ReadAll(name, kMaxFileBytes);
  if (!text) {
    if (text.Code() == ENOENT) return FileLoad::Missing;
    Debug::LogWarning("Could not read the save file " + FilePath(name) + ": " + text.Message());
    return FileLoad::Unreadable;
  }
  Result<ParsedSave> parsed = SaveGameCodec::ParseText(text.Value());
  if (!parsed) {
    Debug::LogWarning("The save file " + FilePath(name) + " is unreadable: " + parsed.Message());
    return FileLoad::Unreadable;
  }
  const std::string digest = _crypto.Sha256Hex(SaveGameCodec::CoveredText(text.Value()));
  ParsedSave& loaded = parsed.Value();
  _saveGameData = std::move(loaded.record);
  if (!loaded.hasHashOfContents || digest != _saveGameData.HashOfContents) {
    _hacked = true;
    Debug::LogWarning("The save file " + FilePath(name) +
                      " does not match its HashOfContents, so it was edited: the game uses its "
                      "values but will not write the save file again until restarted");
  }
  if (_saveGameData.Version != _applicationVersion) _saveGameData.UIRateGameEnabled = true;
  for (const std::string& repair : loaded.repairs) {
    Debug::LogWarning("The save file " + FilePath(name) +
                      " had a value the game corrected: " + repair);
  }
  return FileLoad::Loaded;
}

void SaveGameController::SetAsideUnreadable() {
  const Status moved = _storage.Rename(kFileName, kUnreadableFileName);
  if (moved) {
    Debug::LogWarning("Moved the unreadable save file aside as " + FilePath(kUnreadableFileName));
  } else {
    Debug::LogError("Could not move the unreadable save file aside: " + moved.Message());
  }
}

void SaveGameController::EraseGame() {
  _saveGameData = hs::SaveGameData{};
  if (_erased) {
    Debug::LogError(
        "The save file was already erased once in this session; playing on with a "
        "new record in memory (later saves keep trying)");
    return;
  }
  _erased = true;
  SaveGame();
  if (LoadFile(kFileName) == FileLoad::Loaded) {
    _mainFileGood = true;
    Debug::Log("Started a new save file " + FilePath(kFileName));
    return;
  }
  _saveGameData = hs::SaveGameData{};
  Debug::LogError("Could not read back the new save file " + FilePath(kFileName) +
                  "; playing on with a new record in memory (later saves keep trying)");
}

}  // namespace hs
