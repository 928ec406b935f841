#include "game/progress/ModeRecords.h"

#include <algorithm>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "game/foundation/AssistMethods.h"

namespace game {

using engine::Debug;

namespace {

// A field of the wrong type throws, which keeps the whole file aside: records are few, and a
// half-read file would be written back without what could not be read.
template <class T>
T Field(const JsonData& j, const char* key, T fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  return it->template get<T>();
}

}  // namespace

std::filesystem::path ModeRecords::Path() const {
  return engine::DataFolder::Path() / kFileName;
}

ModeRecords::Store& ModeRecords::Data() {
  if (!_loaded) Load();
  return _store;
}

void ModeRecords::Load() {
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
  std::string reason = read.error;
  if (read.status == engine::Files::ReadStatus::Ok) {
    if (read.text.empty()) return;
    try {
      JsonData j = JsonData::parse(read.text);
      if (!j.is_object()) throw JsonData::type_error::create(302, "the records must be one object", &j);
      Store s;
      s.runs = std::max(0, Field(j, "Runs", 0));
      s.kills = std::max(0, Field(j, "Kills", 0));
      s.bestStreak = std::max(0, Field(j, "BestStreak", 0));
      if (auto e = j.find("Endless"); e != j.end()) {
        s.endless.waves = std::max(0, Field(*e, "Waves", 0));
        s.endless.seconds = std::max(0.f, Field(*e, "Seconds", 0.f));
        s.endless.kills = std::max(0, Field(*e, "Kills", 0));
      }
      if (auto b = j.find("BossRush"); b != j.end()) {
        for (auto it = b->begin(); it != b->end(); ++it) {
          float t = it.value().get<float>();
          int diff = std::stoi(it.key());
          if (t > 0) s.bossRush[diff] = t;
        }
      }
      if (auto d = j.find("Daily"); d != j.end()) {
        for (const JsonData& day : *d) {
          Daily x;
          x.date = Field<std::string>(day, "Date", "");
          x.waves = std::max(0, Field(day, "Waves", 0));
          x.seconds = std::max(0.f, Field(day, "Seconds", 0.f));
          x.kills = std::max(0, Field(day, "Kills", 0));
          x.finished = Field(day, "Finished", false);
          x.coins = std::max(0, Field(day, "Coins", 0));
          if (!x.date.empty() && s.daily.size() < kDailyDays) s.daily.push_back(x);
        }
      }
      _store = std::move(s);
      return;
    } catch (const std::exception& e) {
      reason = e.what();
    }
  }
  std::string error;
  auto aside = engine::Files::MoveAside(Path(), &error);
  if (!aside) {
    _writeBlocked = true;
    Debug::LogError(std::string("Records: ") + kFileName + " is unreadable (" + reason +
                    ") and could not be kept aside (" + error + "); playing on with empty records");
    return;
  }
  Debug::LogError(std::string("Records: ") + kFileName + " is unreadable (" + reason + "); kept as " +
                  aside->filename().string() + ", playing on with empty records");
}

void ModeRecords::Save() {
  if (_writeBlocked || _readOnly) return;
  const Store& s = _store;
  JsonData j = JsonData::object();
  j["Runs"] = s.runs;
  j["Kills"] = s.kills;
  j["BestStreak"] = s.bestStreak;
  j["Endless"] = {{"Waves", s.endless.waves}, {"Seconds", s.endless.seconds}, {"Kills", s.endless.kills}};
  JsonData rush = JsonData::object();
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
  std::string err;
  const std::string name = Path().string();
  auto failed = [name](const std::string& why) {
    Debug::LogError("Records: cannot write " + name + ": " + why);
  };
  if (!engine::Files::Save(Path(), j.dump() + "\n", &err, failed)) failed(err);
}

void ModeRecords::AddRun(int kills, int bestStreak) {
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
  bool better =
      run.waves > b.waves || (run.waves == b.waves && run.waves > 0 &&
                              (run.kills > b.kills || (run.kills == b.kills && run.seconds < b.seconds)));
  if (!better || _readOnly) return better;
  s.endless = run;
  Save();
  return true;
}

bool ModeRecords::OfferBossRush(int difficulty, float seconds) {
  Store& s = Data();
  if (seconds <= 0) return false;
  auto it = s.bossRush.find(difficulty);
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
  std::stable_sort(s.daily.begin(), s.daily.end(),
                   [](const Daily& a, const Daily& b) { return a.date > b.date; });
  if (s.daily.size() > kDailyDays) s.daily.resize(kDailyDays);
  Save();
  return true;
}

}  // namespace game
