#pragma once
// Pixel-art sprites written as text grids (the files in assets/sprites/, *.txt), turned into
// SpriteImages at load. One file holds any number of sprites:
//
//   # a comment (whole lines only; blank lines are ignored)
//   palette                 palette entries until `end`; entries add to or replace the
//     . 00000000            file's palette and hold for every sprite after them.
//     k 1b1a2eff            <one character other than '#'> <RRGGBBAA or RRGGBB (opaque)>
//   end
//   ppu 16                  file defaults for the sprites after them: pixels per world unit,
//   pivot 0.5 0             pivot (0..1 from the bottom left),
//   border 0 0 0 0          nine-slice border in pixels (left bottom right top)
//   sprite coin_0           starts a sprite; `ppu`, `pivot` and `border` lines inside it
//     pivot 0.5 0.5         override the file defaults for this sprite only
//     pixels                the rows follow, top row first, until `end`; every row as wide
//   ..kk..                  as the first; leading and trailing blanks are ignored, so a
//   .kyyk.                  palette character is never a blank
//     end
//   sprite coin_left
//     mirror coin_right     a left-right mirror image of an earlier sprite of the same file
//                           (its pivot and border mirrored too, unless given here)
//
// Errors name the file and line ("player.txt:14: row is 15 pixels wide, expected 16"). A sprite
// with an error is left out and the rest of the file still loads; nothing throws.

#include <string>
#include <string_view>
#include <vector>

#include "host/services/sprite.hpp"

namespace hs {

struct PixelArtFile {
  std::vector<SpriteImage> sprites;  // in file order
  std::vector<std::string> errors;   // "file:line: message", in file order
};

struct PixelArtFolder {
  int fileCount = 0;                 // sprite files read
  int spriteCount = 0;               // sprites added to the library
  std::vector<std::string> errors;   // unreadable files and every file's errors
};

class PixelArt {
 public:
  // Parses one file's text; `fileName` only labels the errors.
  static PixelArtFile Parse(std::string_view text, std::string_view fileName);

  // Parses every *.txt file in `folder` (sorted by name, not recursive) and adds its sprites to
  // `library`. A missing folder is one error; the library keeps what it had.
  static PixelArtFolder LoadFolder(const std::string& folder, SpriteLibrary& library);
};

}  // namespace hs
