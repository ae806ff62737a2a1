// Loading and writing the record, and the preferences. What changes the record in play is in UserProgress.cpp.

#include "services/UserDataController.h"

#include "engine/core/App.h"
#include "framework/Config.h"
#include "framework/DataManager.h"
#include "hero/BonusSetting.h"
#include "hero/RoleSetting.h"
#include "screens/RewardSetting.h"
#include "services/IOHelper.h"
#include "services/KorvelStorage.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* SAVE_FOLDER = "Save";
constexpr const char* SAVE_NAME = "GameData.sav";

// Both Chinese and ChineseSimplified give the simplified texts, and a system language without
// texts of its own gives English.
int systemLanguageCode()
{
    switch (Config::GetSystemLanguage()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return Config::Language_CN;
    case SystemLanguage::ChineseTraditional: return Config::Language_CNF;
    case SystemLanguage::Japanese: return Config::Language_JA;
    case SystemLanguage::Korean: return Config::Language_KO;
    default: return Config::Language_EN;
    }
}

// Any mode but OPERATION_BUTTONS becomes swipe, whether it was stored or passed in. An absent
// preference reads 0, which is swipe too.
int knownOperation(int mode)
{
    return mode == UserDataController::OPERATION_BUTTONS ? mode : UserDataController::OPERATION_SWIPE;
}

} // namespace

void UserDataController::init()
{
    _operation = knownOperation(prefs().getInt(CACHE_OPERATION));
    _first = prefs().getInt(CACHE_FIRST_TIME) == 0;
    // 0 means that no language is stored yet, so the system's is taken. setLanguage stores the
    // result, and later starts use it unless createData has erased the preferences.
    const int chosen = prefs().getInt(CACHE_LANGUAGE);
    setLanguage(chosen != 0 ? chosen : systemLanguageCode());

    const std::string folder = fmt::format("{}/{}", app().config.dataFolder, SAVE_FOLDER);
    const std::string fileName = fmt::format("{}/{}", folder, SAVE_NAME);
    IOHelper::CreateDirectory(folder);
    logDebug("{}", fileName);
    // The SaveFile must exist before createData runs, because that ends in refreshDataOnLocal,
    // which dereferences _file.
    if (const auto saved = _file.emplace(fileName).load()) {
        _dataOnDisk = *saved;
        repairRecord();
    } else {
        createData();
    }

    // The role index lives in the preferences but ownership lives in the record, so the two can
    // disagree, for example after an older save was restored. The check therefore needs the loaded
    // record, and falls back to the first role.
    const auto& roles = global().roleSetting->roleList;
    _roleIdx = prefs().getInt(CACHE_ROLE_IDX);
    if (_roleIdx < 0 || _roleIdx >= std::ssize(roles) || !hadRoleUnlocked(roles[_roleIdx].uID))
        _roleIdx = 0;
    // This comes after the record is settled: it reads the claimed rewards, and createData would
    // erase the day that it stores.
    startDay();
    // Listeners added before init are dropped, so they must register after it.
    _coinListeners.clear();
}

void UserDataController::createData()
{
    // Every field that isn't named here returns to its default; repairRecord then adds the
    // starting role and the bonus levels.
    _dataOnDisk = {.backupID = fxRng().range(1, INT_MAX)};
    repairRecord();
    prefs().deleteAll();
    // Written after deleteAll, which would otherwise erase it.
    prefs().setInt(CACHE_ROLE_IDX, 1);
    refreshDataOnLocal();
}

/// Makes the record fit today's content: the starting role is owned, and every bonus has a level that exists.
void UserDataController::repairRecord()
{
    if (!hadRoleUnlocked(STARTING_ROLE_UID))
        _dataOnDisk.roleBought.push_back(STARTING_ROLE_UID);
    const auto& bonuses = global().bonusSetting->bonusList;
    auto& levels = _dataOnDisk.bonusLevel;
    // The list grows but never shrinks. With 3 saved levels and 5 bonuses, two zeros are added;
    // with 7 saved levels, all 7 stay and the first 5 are clamped.
    levels.resize(std::max(levels.size(), bonuses.size()));
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        levels[i] = std::clamp(levels[i], 0, bonuses[i].topLevel());
    _dataOnDisk.passedIdx = std::max(_dataOnDisk.passedIdx, 0);
}

void UserDataController::startDay()
{
    const int today = now().dayNumber();
    // Any other day counts as new, an earlier one too if the clock was set back. NEVER as the
    // default keeps an absent key from being taken for day 0.
    if (prefs().getInt(CACHE_LAST_DAY, DateTime::NEVER) != today)
        for (const Key counter :
             {CACHE_VIDEO_TIME, CACHE_DAILY_VIDEO_TIME, TODAY_COIN_WATCH_ANDROID, LAST_WATCH_SEC_ANDOIRD})
            prefs().setInt(counter, 0);
    _videoTime = prefs().getInt(CACHE_VIDEO_TIME);
    _dailyVideoTime = prefs().getInt(CACHE_DAILY_VIDEO_TIME);
    // The count is of claims, not of days in a row, so a missed day loses nothing. The answer is
    // settled here and holds until the reward is claimed or startDay runs again.
    _shouldGiveContinusReward = continueslogin() < RewardSetting::DAYS && today != _dataOnDisk.lastDateDay;
    prefs().setInt(CACHE_LAST_DAY, today);
}

void UserDataController::setLanguage(int code)
{
    // A code outside the range becomes English, and it is the corrected code that is stored and
    // loaded.
    _language = code >= Config::Language_EN && code <= Config::Language_KO ? code : Config::Language_EN;
    prefs().setInt(CACHE_LANGUAGE, _language);
    common::DataManager::instance().loadLanguage(_language);
}

void UserDataController::setOperation(int mode)
{
    _operation = knownOperation(mode);
    prefs().setInt(CACHE_OPERATION, _operation);
}

void UserDataController::setFirst(bool value)
{
    _first = value;
    // The preference holds the opposite of the flag: setFirst(false) stores 1, for a completed
    // intro.
    prefs().setInt(CACHE_FIRST_TIME, !value);
}

void UserDataController::setRoleIdx(int value)
{
    // The index isn't checked here; init tests its range and ownership at the next start.
    _roleIdx = value;
    prefs().setInt(CACHE_ROLE_IDX, value);
}

void UserDataController::setVideoTime(int value)
{
    _videoTime = value;
    prefs().setInt(CACHE_VIDEO_TIME, value);
}

void UserDataController::setDailyVideoTime(int value)
{
    _dailyVideoTime = value;
    prefs().setInt(CACHE_DAILY_VIDEO_TIME, value);
}

std::string_view UserDataController::getCurGuide()
{
    // The order is the priority, and one call marks at most one guide. The endless guide is passed
    // over unmarked until endless mode is open, so it still gets its turn later.
    for (const Key guide : {CACHE_GUIDE_ROLE, CACHE_GUIDE_UPGRADE, CACHE_GUIDE_ENDLESS}) {
        if (prefs().getInt(guide) == 0 && (guide != CACHE_GUIDE_ENDLESS || endlessOpen())) {
            prefs().setInt(guide, 1);
            return guide;
        }
    }
    return {};
}

// The field must belong to _dataOnDisk, since that record is what gets written. Each call writes
// the whole of it, along with earlier changes not yet written.
void UserDataController::change(int& field, int value)
{
    field = value;
    refreshDataOnLocalAndIcloud();
}

void UserDataController::refreshDataOnLocal()
{
    // Needs init to have run. SaveFile logs a failed write, so the caller doesn't hear of it.
    _file->store(_dataOnDisk);
}

void UserDataController::refreshDataOnLocalAndIcloud()
{
    // The local write comes first because the upload names the file instead of passing the record.
    refreshDataOnLocal();
    if (_icloudAvailable && _allowedToOverride)
        KorvelStorage::instance().Upload(SAVE_NAME, fmt::format("{}/{}", SAVE_FOLDER, SAVE_NAME), onUploadComplete);
}

void UserDataController::onUploadComplete(std::string_view isSuccess)
{
    if (isSuccess == "true")
        logDebug("upload success");
    else if (isSuccess == "false")
        logDebug("upload fail");
}

void UserDataController::clearData()
{
    prefs().setInt(CACHE_HALLOWEEN_TIME, 0);
    prefs().setInt(LAST_WATCH_DAY_ANDOIRD, 1);
    prefs().setInt(LAST_WATCH_SEC_ANDOIRD, 10000);
    // This also writes the record. Coins, roles and bonus levels stay as they are.
    setPassedIdx(4);
}
