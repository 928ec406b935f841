// SPDX-License-Identifier: MIT
#include "game/progress/ModeRecords.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "game/foundation/AssistMethods.h"

namespace game {

using engine::Debug;

namespace {

// A field of the wrong type throws, which keeps the whole file aside: records are few, and a
// half-read file would be written back without what could not be read. Numbers out of their range
// are brought into it (a count never negative, a time never endless).
const JsonData* Member(const JsonData& j, const char* key) {
  // Loads the records lazily and writes the whole file back after an accepted change. Public calls
  // reach the records through Data(), which runs Load once; Load hands the text to Parse, and Save
  // writes what Serialize makes of the store. _writeBlocked is set when the old file could neither
  // be read nor moved away, _readOnly by the caller. Both stop Save, but read-only mode also
  // leaves the records in memory as they were.
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

double Number(const JsonData& v, double hi) {
  if (!v.is_number()) throw JsonData::type_error::create(302, "a record must be a number", &v);
  const double x = v.get<double>();
  // Clamping comes before the callers' casts, so a huge value cannot overflow them: for a count,
  // 3e9 becomes 2147483647 and -5 becomes 0.
  return std::isfinite(x) ? std::clamp(x, 0.0, hi) : 0.0;
}

int Count(const JsonData& j, const char* key) {
  const JsonData* v = Member(j, key);
  // An absent member counts as 0, but one that is present as null reaches Number and throws.
  // Fractions are cut off, so 2.9 reads as 2.
  return v ? static_cast<int>(Number(*v, 2147483647.0)) : 0;
}

float Seconds(const JsonData& j, const char* key) {
  const JsonData* v = Member(j, key);
  return v ? static_cast<float>(Number(*v, 1e8)) : 0.f;
}

}  // namespace

ModeRecords::Store ModeRecords::Parse(const std::string& text) {
  JsonData j = JsonData::parse(text);
  if (!j.is_object()) throw JsonData::type_error::create(302, "the records must be one object", &j);
  // Filled as a local value, so an exception halfway leaves the caller's records untouched.
  Store s;
  s.runs = Count(j, "Runs");
  s.kills = Count(j, "Kills");
  s.bestStreak = Count(j, "BestStreak");
  if (const JsonData* e = Member(j, "Endless")) {
    s.endless.waves = Count(*e, "Waves");
    s.endless.seconds = Seconds(*e, "Seconds");
    s.endless.kills = Count(*e, "Kills");
  }
  if (const JsonData* b = Member(j, "BossRush")) {
    if (!b->is_object())
      throw JsonData::type_error::create(302, "the boss rush's times must be one object", b);
    for (auto it = b->begin(); it != b->end(); ++it) {
      const float t = static_cast<float>(Number(it.value(), 1e8));
      size_t used = 0;
      const int diff = std::stoi(it.key(), &used);  // throws on a key that is no number
      // stoi stops at the first character that is no digit: "2x" gives 2 with one character used
      // out of two, and is refused here.
      if (used != it.key().size()) throw std::invalid_argument("a boss rush difficulty that is no number");
      // A time of 0 is left out because bestBossRush returns 0 for a difficulty without a record;
      // stored, it could also never be beaten.
      if (t > 0) s.bossRush[diff] = t;
    }
  }
  if (const JsonData* d = Member(j, "Daily")) {
    if (!d->is_array()) throw JsonData::type_error::create(302, "the daily days must be a list", d);
    for (const JsonData& day : *d) {
      Daily x;
      if (const JsonData* date = Member(day, "Date")) x.date = date->get<std::string>();
      x.waves = Count(day, "Waves");
      x.seconds = Seconds(day, "Seconds");
      x.kills = Count(day, "Kills");
      if (const JsonData* f = Member(day, "Finished")) x.finished = f->get<bool>();
      x.coins = Count(day, "Coins");
      // Days without a date are skipped, and once kDailyDays are held the later ones in the file
      // are ignored. Nothing is sorted here, so the order of the file is kept.
      if (!x.date.empty() && s.daily.size() < kDailyDays) s.daily.push_back(x);
    }
  }
  return s;
}

std::filesystem::path ModeRecords::Path() const {
  return engine::DataFolder::Path() / kFileName;
}

ModeRecords::Store& ModeRecords::Data() {
  if (!_loaded) Load();
  return _store;
}

void ModeRecords::Load() {
  // Set before reading, so a failed load is not tried again on the next call to Data().
  _loaded = true;
  _store = Store{};
  engine::Files::ReadResult read = engine::Files::Read(Path(), kMaxFileBytes);
  if (read.status == engine::Files::ReadStatus::Missing) return;
  if (read.status == engine::Files::ReadStatus::Failed) {
    _writeBlocked = true;
    Debug::LogError("Records: " + read.error + "; " + kFileName +
                    " is left as it is and not written in this run, playing on with empty records");
    return;
  }
  // A file over kMaxFileBytes skips the parsing below and is moved aside with the reader's own
  // error as the reason.
  std::string reason = read.error;
  if (read.status == engine::Files::ReadStatus::Ok) {
    // An empty file counts as no records and stays where it is; the next Save replaces it.
    if (read.text.empty()) return;
    try {
      _store = Parse(read.text);
      return;
    } catch (const std::exception& e) {
      reason = e.what();
    }
  }
  std::string error;
  auto aside = engine::Files::MoveAside(Path(), &error);
  if (!aside) {
    // The unreadable file still holds the name, so a save would overwrite it. After a successful
    // move the name is free and saving stays allowed.
    _writeBlocked = true;
    Debug::LogError(std::string("Records: ") + kFileName + " is unreadable (" + reason +
                    ") and could not be kept aside (" + error + "); playing on with empty records");
    return;
  }
  Debug::LogError(std::string("Records: ") + kFileName + " is unreadable (" + reason + "); kept as " +
                  aside->filename().string() + ", playing on with empty records");
}

std::string ModeRecords::Serialize(const Store& store) {
  const Store& s = store;
  JsonData j = JsonData::object();
  j["Runs"] = s.runs;
  j["Kills"] = s.kills;
  j["BestStreak"] = s.bestStreak;
  j["Endless"] = {{"Waves", s.endless.waves}, {"Seconds", s.endless.seconds}, {"Kills", s.endless.kills}};
  JsonData rush = JsonData::object();
  // JSON object keys are text, so the difficulty is written as a decimal number, which Parse turns
  // back with stoi.
  for (const auto& [diff, t] : s.bossRush) rush[std::to_string(diff)] = t;
  j["BossRush"] = rush;
  JsonData days = JsonData::array();
  for (const Daily& d : s.daily)
    days.push_back({{"Date", d.date},
                    {"Waves", d.waves},
                    {"Seconds", d.seconds},
                    {"Kills", d.kills},
                    {"Finished", d.finished},
                    {"Coins", d.coins}});
  j["Daily"] = days;
  return j.dump() + "\n";
}

void ModeRecords::Save() {
  if (_writeBlocked || _readOnly) return;
  const std::string text = Serialize(_store);
  std::string err;
  const std::string name = Path().string();
  // The name is captured by value, so the handler stays valid even if it is called after this
  // function has returned.
  auto failed = [name](const std::string& why) {
    Debug::LogError("Records: cannot write " + name + ": " + why);
  };
  if (!engine::Files::Save(Path(), text, &err, failed)) failed(err);
}

void ModeRecords::AddRun(int kills, int bestStreak) {
  // Data() comes first so that the stored totals are loaded before they are added to; otherwise
  // the save would replace them with this run alone.
  Store& s = Data();
  if (_readOnly) return;
  s.runs += 1;
  s.kills += std::max(0, kills);
  s.bestStreak = std::max(s.bestStreak, bestStreak);
  Save();
}

bool ModeRecords::OfferEndless(const Endless& run) {
  Store& s = Data();
  const Endless& b = s.endless;
  // Against a best of 5 waves, 40 kills and 200 s, a run of 5 waves, 40 kills and 180 s wins,
  // while 5 waves with 39 kills loses however fast it was. A run of 0 waves never wins, so an
  // empty record stays empty.
  bool better =
      run.waves > b.waves || (run.waves == b.waves && run.waves > 0 &&
                              (run.kills > b.kills || (run.kills == b.kills && run.seconds < b.seconds)));
  // In read-only mode the caller still learns that the run was better, but the stored best does
  // not move, so a second such run is measured against the same record.
  if (!better || _readOnly) return better;
  s.endless = run;
  Save();
  return true;
}

bool ModeRecords::OfferBossRush(int difficulty, float seconds) {
  Store& s = Data();
  if (seconds <= 0) return false;
  auto it = s.bossRush.find(difficulty);
  // An equal time is not a new best. The first positive time at a difficulty always is one.
  bool better = it == s.bossRush.end() || seconds < it->second;
  if (!better || _readOnly) return better;
  s.bossRush[difficulty] = seconds;
  Save();
  return true;
}

float ModeRecords::bestBossRush(int difficulty) {
  Store& s = Data();
  auto it = s.bossRush.find(difficulty);
  return it == s.bossRush.end() ? 0.f : it->second;
}

// The pointer leads into the daily vector, so it must not be kept past an OfferDaily call, which
// inserts, sorts and may shorten that vector.
const ModeRecords::Daily* ModeRecords::DailyOf(const std::string& date) {
  for (const Daily& d : Data().daily)
    if (d.date == date) return &d;
  return nullptr;
}

bool ModeRecords::OfferDaily(const Daily& day) {
  Store& s = Data();
  if (day.date.empty() || DailyOf(day.date)) return false;
  if (_readOnly) return true;
  s.daily.insert(s.daily.begin(), day);
  // Dates of the form "2027-01-04" sort as text in calendar order, so comparing the strings puts
  // the newest first. The cut below then removes days from the old end.
  std::stable_sort(s.daily.begin(), s.daily.end(),
                   [](const Daily& a, const Daily& b) { return a.date > b.date; });
  if (s.daily.size() > kDailyDays) s.daily.resize(kDailyDays);
  Save();
  return true;
}

}  // namespace game
