// asset-preview: renders the game's text-grid sprites and synthesised sounds to files a person
// can look at and listen to, and checks them on the way.
//
//   asset-preview [--sprites DIR] [--audio DIR] --out DIR [--scale N]
//
// Writes into DIR:
//   sprites.png          every sprite on one contact sheet, scaled up N times (default 4)
//   sprites_<file>.png   one sheet per sprite file
//   scene.png            a 960x640 mock-up of the harbour seen through the game camera
//   <clip>.wav           every sound effect and music track, 16-bit mono
// and prints, per clip, its length, peak and RMS. Exits 1 when a file has an error or a clip
// peaks above 0.95.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/render/pixel_art.hpp"
#include "host/audio/sound_synth.hpp"
#include "image_writer.hpp"
#include "scene_mockup.hpp"

namespace {

using hs::SpriteImage;

void WriteWav(const std::string& path, const hs::AudioClip& clip) {
  std::ofstream out(path, std::ios::binary);
  const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  out.write("RIFF", 4);
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(static_cast<std::uint32_t>(clip.sampleRate));
  put32(static_cast<std::uint32_t>(clip.sampleRate * 2));
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  for (float s : clip.samples) {
    put16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  }
}

// Lays sprites out left to right in rows on a dusk-coloured checkerboard.
hs_tools::Image ContactSheet(const std::vector<const SpriteImage*>& sprites, int scale) {
  const int maxWidth = 1400;
  const int gap = 6;
  int x = gap, y = gap, rowHeight = 0, width = 0;
  std::vector<std::pair<int, int>> at;
  for (const SpriteImage* s : sprites) {
    const int w = s->width * scale, h = s->height * scale;
    if (x + w + gap > maxWidth && x > gap) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    at.emplace_back(x, y);
    x += w + gap;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, h);
  }
  hs_tools::Image sheet(std::max(width, 16), y + rowHeight + gap);
  for (int py = 0; py < sheet.height; ++py) {
    for (int px = 0; px < sheet.width; ++px) {
      const bool dark = ((px / 8) + (py / 8)) % 2 == 0;
      sheet.Set(px, py, dark ? 0x3a3150ffu : 0x463c5effu);
    }
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    sheet.Blit(*sprites[i], at[i].first, at[i].second, scale, false, 0xffffffffu);
  }
  return sheet;
}

// Every player frame with its hair layer drawn over it, hair colours taking turns.
hs_tools::Image ComposedCharacters(const hs::SpriteLibrary& library, int scale) {
  const std::uint32_t tints[] = {0xf0d070ffu, 0xd04a3affu, 0x5a7af0ffu};
  std::vector<const SpriteImage*> bodies;
  for (int id = 0; id < library.Count(); ++id) {
    const SpriteImage* s = library.Get(id);
    if (s->name.rfind("player_", 0) == 0 && s->name.rfind("player_hair_", 0) != 0) {
      bodies.push_back(s);
    }
  }
  const int columns = 12;
  const int cell = 34 * scale;
  const int rows = (static_cast<int>(bodies.size()) + columns - 1) / columns;
  hs_tools::Image sheet(columns * cell, std::max(1, rows) * cell);
  for (auto& p : sheet.rgba) p = 0x3a3150ffu;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const SpriteImage& b = *bodies[i];
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const int x = col * cell + (cell - b.width * scale) / 2;
    const int y = row * cell + (cell - b.height * scale) / 2;
    sheet.Blit(b, x, y, scale, false, 0xffffffffu);
    const SpriteImage* hair = library.Get(library.Find("player_hair_" + b.name.substr(7)));
    if (hair != nullptr) sheet.Blit(*hair, x, y, scale, false, tints[i % 3]);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  std::string spriteDir = std::string(HS_SOURCE_DIR) + "/assets/sprites";
  std::string audioDir = std::string(HS_SOURCE_DIR) + "/assets/audio";
  std::string outDir;
  int scale = 4;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--sprites") spriteDir = argv[i + 1];
    else if (key == "--audio") audioDir = argv[i + 1];
    else if (key == "--out") outDir = argv[i + 1];
    else if (key == "--scale") scale = std::clamp(std::atoi(argv[i + 1]), 1, 16);
    else {
      std::fprintf(stderr, "unknown option %s\n", key.c_str());
      return 2;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: asset-preview [--sprites DIR] [--audio DIR] --out DIR [--scale N]\n");
    return 2;
  }
  std::filesystem::create_directories(outDir);
  bool ok = true;

  // Sprites: one sheet per file, one for all, and the scene mock-up.
  hs::SpriteLibrary library;
  std::map<std::string, std::vector<std::string>> namesByFile;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(spriteDir)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    hs::PixelArtFile parsed = hs::PixelArt::Parse(text, path.filename().string());
    for (const std::string& e : parsed.errors) {
      std::fprintf(stderr, "%s\n", e.c_str());
      ok = false;
    }
    for (hs::SpriteImage& image : parsed.sprites) {
      namesByFile[path.stem().string()].push_back(image.name);
      std::printf("sprite %-28s %3dx%-3d ppu %-4g pivot (%g, %g)%s\n", image.name.c_str(),
                  image.width, image.height, image.pixelsPerUnit, image.pivot.x, image.pivot.y,
                  image.border[0] + image.border[1] + image.border[2] + image.border[3] > 0
                      ? " nine-slice"
                      : "");
      library.Add(std::move(image));
    }
  }
  std::vector<const SpriteImage*> all;
  for (const auto& [file, names] : namesByFile) {
    std::vector<const SpriteImage*> these;
    for (const std::string& name : names) these.push_back(library.Get(library.Find(name)));
    all.insert(all.end(), these.begin(), these.end());
    hs_tools::WritePng(outDir + "/sprites_" + file + ".png", ContactSheet(these, scale));
  }
  if (!all.empty()) hs_tools::WritePng(outDir + "/sprites.png", ContactSheet(all, scale));
  hs_tools::WritePng(outDir + "/characters.png", ComposedCharacters(library, scale));
  hs_tools::WritePng(outDir + "/scene.png", hs_tools::SceneMockup(library));

  // Sounds.
  const hs::SynthFolder sounds = hs::SoundSynth::LoadFolder(audioDir);
  for (const std::string& e : sounds.errors) {
    std::fprintf(stderr, "%s\n", e.c_str());
    ok = false;
  }
  for (const hs::AudioClip& clip : sounds.clips) {
    float peak = 0.0f;
    double sum = 0.0;
    for (float s : clip.samples) {
      peak = std::max(peak, std::fabs(s));
      sum += static_cast<double>(s) * s;
    }
    const double rms = clip.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
    std::printf("clip %-18s %7.3f s  peak %.3f  rms %.3f\n", clip.name.c_str(), clip.Length(),
                peak, rms);
    if (peak > 0.95f) ok = false;
    WriteWav(outDir + "/" + clip.name + ".wav", clip);
  }
  return ok ? 0 : 1;
}
