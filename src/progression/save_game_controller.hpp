#pragma once
// Keeps the save record and its file "GameData.dat" in the data folder.
//
// The first controller registers as Instance, survives scene loads and loads the file in Awake;
// a later duplicate destroys its own object and loads nothing. Everything runs on the main
// thread; loading and saving are synchronous.
//
// FILE SAFETY
//  - Every save is an atomic replace that keeps the current file (last written or loaded, so
//    known good) as "GameData.dat.previous" (Storage::ReplaceKeepingPrevious); a crash at any
//    moment therefore leaves "GameData.dat" holding the old or the new record (on a file system
//    without hard links it may also be missing for an instant, the old record then in the
//    previous file). Keeping the previous file is best effort: a blocked slot warns, the save
//    still lands.
//  - Load order: "GameData.dat"; if it is missing, or unreadable (cannot be read, larger than
//    kMaxFileBytes, not a JSON object), the previous file. An unreadable file, main or previous,
//    is moved aside as "GameData.dat.unreadable-N" (the next free number; the newest
//    kSetAsideKept are kept, older ones deleted), logged as an error, and never overwritten:
//    when it cannot be moved aside it stays as it is, the game says so once and plays on in
//    memory, trying to move it aside again at each save.
//  - Only when neither gives a record: EraseGame (a new record is saved and read back), at most
//    once per controller, that is per process start. If even that cannot be read back, the new
//    record stays in memory, an error is logged, and later saves keep trying.
//  - Save failures (disk full, no permission, ...) are caught inside SaveGame and leave the record
//    in memory and the old file as they were; they never reach gameplay. The first is logged as
//    an error at once, then at most one line a minute with a count, and one line when saving
//    works again (RepeatedProblemLog). A save that landed but could not keep the previous file
//    (its slot blocked) or sync the folder (no read permission on it) counts as saved and gives
//    a warning, throttled the same way.
//
// WRITER
//  With a BackgroundWriter, SaveGame builds the text on the frame thread (a few microseconds) and
//  hands it over; the writer writes the newest text with the same atomic replace, so saves asked
//  for in one frame (or while a write runs) coalesce into one write. Outcomes are collected in
//  Update and reported as above; LastSaveStatus is the newest known one. The writer is flushed
//  when the application pauses, before anything reads the file back (EraseGame) and when the
//  controller goes (quit), so nothing saved before a clean exit is lost.
//
// COST
//  A save writes the text once, straight into a buffer the controller keeps, hashes the covered
//  part into a fixed buffer and hands the text to the storage as it is: once the buffer has
//  grown to the record's size, SaveGame allocates nothing unless it fails (messages are built
//  only then).
//
// DIGEST ("hacked")
//  The file's HashOfContents must equal SHA-256 of the file's own text up to and including the
//  last occurrence of "HashOfContents" (save_game_codec.hpp). A mismatch, or a missing digest,
//  sets Hacked for the rest of the process: the loaded (edited) values are used, and no save
//  writes any file again. Untrusted values are made safe after parsing (save_game_codec.hpp);
//  that never changes what the digest is computed over.

#include <cstddef>
#include <string>
#include <string_view>

#include "host/core/singleton_component.hpp"
#include "progression/repeated_problem_log.hpp"
#include "progression/save_game_data.hpp"
#include "util/result.hpp"

namespace hs {

class BackgroundWriter;
class Crypto;
class Storage;
class WriteOutcome;

class SaveGameController : public SingletonComponent<SaveGameController> {
 public:
  static constexpr std::string_view kFileName = "GameData.dat";
  static constexpr std::string_view kPreviousFileName = "GameData.dat.previous";
  // Unreadable files are moved aside as "GameData.dat.unreadable-1", "-2", ...; the newest
  // kSetAsideKept stay, older ones are deleted.
  static constexpr std::string_view kSetAsidePrefix = "GameData.dat.unreadable-";
  static constexpr std::size_t kSetAsideKept = 5;
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  // `applicationVersion` is written into Version at every save and compared at load. The storage
  // and crypto outlive the controller. With a `writer` (writing to the same storage, outliving
  // the controller), saves are handed to it and written off the frame thread; see WRITER.
  SaveGameController(Storage& storage, const Crypto& crypto, std::string applicationVersion,
                     BackgroundWriter* writer = nullptr);

  // The current record. Loading and erasing replace its contents (the object stays the same).
  hs::SaveGameData& SaveGameData() { return _saveGameData; }
  const hs::SaveGameData& SaveGameData() const { return _saveGameData; }
  // The loaded file failed its digest check; stays true for the process.
  bool Hacked() const { return _hacked; }

  // Persists the current record (nothing at all while Hacked). Allocation-free once warm.
  void SaveGame();
  // Reads the file (or the previous one) into the current record; see FILE SAFETY.
  void LoadGame();
  // A new record becomes current, is saved and loaded again (at most once per process start).
  void EraseGame();

  // The outcome of the last SaveGame that tried to write (ok before any).
  const Status& LastSaveStatus() const { return _lastSaveStatus; }
  const std::string& ApplicationVersion() const { return _applicationVersion; }

  // Writes every save handed to the writer before returning (no-op without a writer).
  void FlushSaves();

  void Awake() override;
  void Update() override;  // collects the writer's outcomes
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  // The text buffer's first size: a full record is under 4 KiB, so the text's growth in play
  // (digits of a rising wallet, more used promotions) stays inside it.
  static constexpr std::size_t kTextCapacity = 16 * 1024;

  enum class FileLoad { Loaded, Missing, Unreadable };
  // Reads one file into the record, running the digest and version checks.
  FileLoad LoadFile(std::string_view name);
  // Moves an unreadable file aside under the next free number and deletes the oldest beyond
  // kSetAsideKept; false (the reason in _setAsideError) when it cannot be moved.
  bool SetAsideUnreadable(std::string_view name);
  // Keeps the current file as the previous one (when it is known good), then replaces it.
  Status WriteFile(std::string_view text);
  // Reports a write the background writer finished, as SaveGame does for its own.
  void NoteFinishedWrite(const WriteOutcome& outcome);
  // Warns (throttled) about what a write that landed could not do as well.
  void NoteWriteOutcome(const WriteOutcome& written);
  // Seconds of the engine's real-time clock: the throttles' time.
  double Now() const;
  std::string FilePath(std::string_view name) const;

  Storage& _storage;
  const Crypto& _crypto;
  BackgroundWriter* _writer = nullptr;
  std::string _applicationVersion;
  bool _hacked = false;
  bool _erased = false;           // EraseGame ran in this process
  bool _mainFileGood = false;     // "GameData.dat" was loaded or written by this process
  bool _mainBlocked = false;      // it is unreadable and could not be set aside: never written
  bool _previousBlocked = false;  // the same for the previous file: never replaced
  std::string _setAsideError;
  hs::SaveGameData _saveGameData;
  Status _lastSaveStatus;
  RepeatedProblemLog _saveFailures{RepeatedProblemLog::Level::Error};
  RepeatedProblemLog _previousNotKept{RepeatedProblemLog::Level::Warning};
  RepeatedProblemLog _notSynced{RepeatedProblemLog::Level::Warning};
  std::string _text;  // the text of the last save; kept for its capacity
};

}  // namespace hs
