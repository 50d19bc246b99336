// Draws the game's art into assets/ and contact sheets into docs/art/, and writes the lists that name
// the pictures: assets/ArtList.json and the planet bundles' manifests.
//   artgen ASSETS_DIR SHEETS_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "tools/artgen/Creatures.h"
#include "tools/artgen/Jobs.h"
#include "tools/artgen/Pictures.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// Guards the count and the stderr line, since jobs reach fail through save. main reads the count
// without the lock, so that read must stay after run_jobs.
std::mutex failures_lock;
int failures = 0;

// Counts the failure and carries on, so one bad picture doesn't stop the rest; main turns a
// non-zero count into exit status 1.
void fail(const std::string& what) {
  std::lock_guard<std::mutex> lock(failures_lock);
  ++failures;
  std::fprintf(stderr, "artgen: %s\n", what.c_str());
}

// An error from create_directories is dropped on purpose: if the folder can't be made, save_png
// fails and is reported once, with the file's path.
void save(const Canvas& c, const fs::path& file) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (!c.save_png(file.string())) fail("cannot write " + file.string());
}

// Binary mode keeps "\n" as one byte on every platform. Testing the stream after the write also
// catches a failed open, because that leaves the stream in a failed state.
void write_text(const fs::path& file, const std::string& text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) fail("cannot write " + file.string());
}

// Pads to at least two digits: 7 gives "07" and 100 stays "100".
std::string two_digits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Event races (6-9) travel in their reward planet's remote bundle (planets 5-8) too.
int remote_planet_of(int race) { return race >= 6 ? race - 1 : -1; }

// The file is relative to the folder holding bundle.json. Both strings go into the JSON unescaped,
// so they must not contain quotes or backslashes.
struct ManifestEntry {
  std::string name, file;
};

std::string manifest_json(const std::vector<ManifestEntry>& entries) {
  std::ostringstream o;
  o << "{\n  \"assets\": [\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    o << "    {\n      \"name\": \"" << entries[i].name << "\",\n      \"file\": \"" << entries[i].file << "\"\n    }"
      << (i + 1 < entries.size() ? ",\n" : "\n");
  }
  o << "  ]\n}\n";
  return o.str();
}

// The "File" value repeats the name plus ".png", the same path main saves the picture under, so
// the two must change together.
std::string art_list_json(const std::vector<Picture>& pictures) {
  std::ostringstream o;
  o << "{\n  \"$type\": \"ArtList\",\n  \"data\": {\n    \"Pictures\": [\n";
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    o << "      {\"Name\": \"" << p.name << "\", \"File\": \"" << p.name << ".png\", \"Width\": " << p.width
      << ", \"Height\": " << p.height << ", \"Border\": [" << p.border[0] << ", " << p.border[1] << ", " << p.border[2]
      << ", " << p.border[3] << "], \"Note\": \"" << p.note << "\"}" << (i + 1 < pictures.size() ? ",\n" : "\n");
  }
  o << "    ]\n  }\n}\n";
  return o.str();
}

// Lays pictures out on a sheet, each in a cell of `cell` pixels (larger ones are shrunk to fit).
Canvas sheet_of(const std::vector<Canvas>& pics, int cols, int cell) {
  // Rounds up so that a part-filled row gets its space: 11 pictures in 10 columns give (11 + 9) /
  // 10 = 2 rows. cols must be above zero.
  const int rows = (static_cast<int>(pics.size()) + cols - 1) / cols;
  Canvas sheet(cols * cell, rows * cell, cell / 2.f);
  sheet.paint_all(solid(hex(0xeef0f4)));

  for (std::size_t i = 0; i < pics.size(); ++i) {
    const Canvas* c = &pics[i];
    // Declared outside the if below because c may point to it until the blit.
    Canvas small(1, 1, 1);
    // Finds the smallest whole divisor that fits both sides: for a width of 300 and a cell of 128,
    // 300 / 2 = 150 is too wide and 300 / 3 = 100 fits, so f is 3.
    int f = 1;
    while (c->width() / f > cell || c->height() / f > cell) ++f;
    if (f > 1) {
      small = c->downscaled(f);
      c = &small;
    }
    // The remainder picks the column, and half the spare space centres the picture: i = 12 with 10
    // columns, a cell of 128 and a width of 100 gives 2 * 128 + 14 = 270.
    int x = static_cast<int>(i % cols) * cell + (cell - c->width()) / 2;
    int y = static_cast<int>(i / cols) * cell + (cell - c->height()) / 2;
    sheet.blit(*c, x, y);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: artgen ASSETS_DIR SHEETS_DIR\n");
    return 2;
  }
  const fs::path assets = argv[1];
  const fs::path sheets = argv[2];
  // The jobs hold references to locals of main, such as pictures and drawn, so those must outlive
  // run_jobs and must not be resized once jobs refer to them.
  std::vector<std::function<void()>> jobs;

  // Creatures: the bundles' file names stay as they are; one sheet per race.
  const auto& races = creature_races();
  for (int r = 0; r < static_cast<int>(races.size()); ++r) {
    // r is copied because the loop variable has moved on and gone by the time the job runs.
    jobs.push_back([&, r] {
      const RaceArt& race = races[r];
      std::vector<Canvas> all;
      for (int level = race.first_level; level <= race.last_level; ++level) {
        Canvas c = draw_creature(r, level);
        const std::string file = race.name + "_" + two_digits(level) + ".png";
        save(c, assets / "bundles" / ("creatures-" + race.name) / file);
        if (remote_planet_of(r) >= 0)
          save(c, assets / "remote" / "planets" / ("planet-" + std::to_string(remote_planet_of(r))) / file);
        all.push_back(std::move(c));
      }
      save(sheet_of(all, 5, kCreatureSize / 2), sheets / ("creatures-" + race.name + ".png"));
    });
  }
  // The first twelve levels of every race, which a player meets first, at about the size the board shows them.
  jobs.push_back([&] {
    // The divisor 3 must match the downscaled(3) below, or creatures no longer fit their cells.
    constexpr int kBoardCell = kCreatureSize / 3;
    constexpr int kFirst = 12;
    Canvas sheet(kFirst * kBoardCell, static_cast<int>(races.size()) * kBoardCell, kBoardCell / 2.f);
    sheet.paint_all(solid(hex(0xcfe8b0)));
    for (int r = 0; r < static_cast<int>(races.size()); ++r)
      for (int i = 0; i < kFirst && races[r].first_level + i <= races[r].last_level; ++i)
        sheet.blit(draw_creature(r, races[r].first_level + i).downscaled(3), i * kBoardCell, r * kBoardCell);
    save(sheet, sheets / "creatures-board-size.png");
  });

  // Pictures named by path under assets/.
  std::vector<Picture> pictures;
  // These calls must all come before drawn is sized and the jobs are queued. The order of the list
  // is also the order in ArtList.json and on the contact sheets.
  add_board_art(pictures);
  add_ui_art(pictures);
  add_planet_art(pictures);
  add_mission_art(pictures);
  add_story_art(pictures);
  add_ambient_art(pictures);
  // One slot per picture, filled with placeholders. Each job writes only its own slot, so no lock
  // is needed.
  std::vector<Canvas> drawn(pictures.size(), Canvas(1, 1, 1));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    jobs.push_back([&, i] {
      Canvas c = pictures[i].draw();
      // A mismatch is reported but the picture is still saved; ArtList.json gives the declared
      // size, not the drawn one.
      if (c.width() != pictures[i].width || c.height() != pictures[i].height) fail("wrong size: " + pictures[i].name);
      save(c, assets / (pictures[i].name + ".png"));
      drawn[i] = std::move(c);
    });
  }

  // Planet bundles: the pictures their assets data names, in the shipped bundle and, for the event
  // reward planets, in the remote bundle as well.
  std::map<int, std::vector<Canvas>> planet_sheets;
  // Needed because jobs for different pictures share the map, and looking up a planet can insert
  // it.
  std::mutex sheets_lock;
  for (int p = 0; p < planet_count(); ++p) {
    const auto art = planet_bundle_art(p);
    for (std::size_t i = 0; i < art.size(); ++i) {
      // art is copied into the job because the original ends with this pass of the outer loop.
      jobs.push_back([&, p, i, art] {
        Canvas c = art[i].draw();
        const std::string folder = "planet-" + std::to_string(p);
        save(c, assets / "bundles" / "planets" / folder / art[i].file);
        if (p >= 5 && p <= 8) save(c, assets / "remote" / "planets" / folder / art[i].file);
        if (i < 5) {
          std::lock_guard<std::mutex> lock(sheets_lock);
          auto& list = planet_sheets[p];
          // Whichever job arrives first makes all five slots; each then fills its slot by index,
          // so the sheet's order doesn't depend on which job finishes first.
          if (list.size() < 5) list.resize(5, Canvas(1, 1, 1));
          list[i] = c.downscaled(6);
        }
      });
    }
  }
  // Event world bundles.
  for (int w = 0; w < event_world_count(); ++w) {
    const auto art = event_bundle_art(w);
    for (std::size_t i = 0; i < art.size(); ++i) {
      jobs.push_back(
          [&, w, i, art] { save(art[i].draw(), assets / "bundles" / "events" / event_world_name(w) / art[i].file); });
    }
  }
  // Everything below reads drawn and planet_sheets without locking, so it relies on every job
  // having finished here.
  run_jobs(jobs);

  // Event world bundles: the manifest and the art set naming the pictures.
  for (int w = 0; w < event_world_count(); ++w) {
    const auto art = event_bundle_art(w);
    std::vector<ManifestEntry> entries{{"EventAssets", "event_assets.json"}};
    for (const auto& a : art) entries.push_back({a.name, a.file});
    const fs::path folder = assets / "bundles" / "events" / event_world_name(w);
    write_text(folder / "bundle.json", manifest_json(entries));
    std::ostringstream data;
    data << "{\n  \"$type\": \"EventAssetsDB\",\n  \"data\": {\n    \"Creatures\": {\n      \"Creatures\": [\n";
    // Position decides the role: entries from index 9 on are creatures, and the first nine become
    // named fields below. Reordering event_bundle_art changes the data, and it must return at
    // least nine entries.
    for (std::size_t i = 9; i < art.size(); ++i)
      data << "        {\"Scale\": 1.0, \"Skin\": \"" << art[i].name << "\"}" << (i + 1 < art.size() ? ",\n" : "\n");
    data << "      ]\n    }";
    for (std::size_t i = 0; i < 9; ++i) {
      // Keeps the text after the last slash, so "a/b/Sky" gives "Sky". Without a slash, npos + 1
      // wraps to 0 and the whole name is kept.
      const std::string field = art[i].name.substr(art[i].name.rfind('/') + 1);
      // The comma leads because the Creatures block always comes first, so the last field needs no
      // special case.
      data << ",\n    \"" << field << "\": \"" << art[i].name << "\"";
    }
    data << "\n  }\n}\n";
    write_text(folder / "event_assets.json", data.str());
  }

  // Manifests.
  for (int p = 0; p < planet_count(); ++p) {
    std::vector<ManifestEntry> entries{{"Planet Assets Data", "planet_assets.json"}};
    for (const auto& a : planet_bundle_art(p)) entries.push_back({a.name, a.file});
    write_text(assets / "bundles" / "planets" / ("planet-" + std::to_string(p)) / "bundle.json",
               manifest_json(entries));
    if (p >= 5 && p <= 8) {
      std::vector<ManifestEntry> remote{{"Planet Assets Data", "planet_assets.json"},
                                        {"planet.bundle.creature.1", "creature_1.json"}};
      // Reverses remote_planet_of: planet 5 takes race 6 and planet 8 takes race 9.
      const RaceArt& race = races[p + 1];
      for (int level = race.first_level; level <= race.last_level; ++level) {
        // Must build the same name as the creature jobs, or the manifest points to files that
        // don't exist.
        const std::string file = race.name + "_" + two_digits(level) + ".png";
        remote.push_back({file, file});
      }
      for (const auto& a : planet_bundle_art(p)) remote.push_back({a.name, a.file});
      write_text(assets / "remote" / "planets" / ("planet-" + std::to_string(p)) / "bundle.json",
                 manifest_json(remote));
    }
  }
  write_text(assets / "ArtList.json", art_list_json(pictures));

  // Contact sheets.
  std::vector<Canvas> ui, board, story;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::string& name = pictures[i].name;
    // rfind with position 0 can match only at the start, making this a prefix test. Names with
    // none of the three prefixes go to the board sheet.
    const bool told = name.rfind("tutorial/", 0) == 0 || name.rfind("comics/", 0) == 0;
    (name.rfind("ui/", 0) == 0 ? ui : told ? story : board).push_back(std::move(drawn[i]));
  }
  save(sheet_of(ui, 10, 128), sheets / "ui.png");
  save(sheet_of(board, 8, 160), sheets / "board.png");
  save(sheet_of(story, 7, 240), sheets / "story.png");
  std::vector<Canvas> backgrounds;
  // The map runs in planet order with five pictures each, so a row of ten holds two planets.
  for (auto& [p, list] : planet_sheets)
    for (auto& c : list) backgrounds.push_back(std::move(c));
  save(sheet_of(backgrounds, 10, 160), sheets / "backgrounds.png");
  std::vector<Canvas> planet_sets;
  // One row per coin currency: planet 0 stands for the planets with the default coins.
  for (int p : {0, 5, 6, 7, 8}) {
    const auto art = planet_bundle_art(p);
    // Drawn again because the jobs kept only the first five pictures. A planet fills exactly one
    // row of the sheet when it has fifteen more after those.
    for (std::size_t i = 5; i < art.size(); ++i) planet_sets.push_back(art[i].draw());
  }
  save(sheet_of(planet_sets, 15, 96), sheets / "planet-sets.png");
  return failures == 0 ? 0 : 1;
}
