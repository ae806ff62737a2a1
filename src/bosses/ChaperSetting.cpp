/*
 * Reads the chapter list into a story and a holiday vector, and looks a chapter up by its map
 * index. Pointers from a lookup hold only until the next load, which clears and refills both
 * vectors.
 */
#include "bosses/ChaperSetting.h"

#include "framework/Config.h"
#include "framework/Data.h"

namespace {

ChaperData readChapter(const Data& item, int level, int skipPrice)
{
    return {item["bossName"].asString(), level, skipPrice, item["portrait"].asSprite(), item["card"].asSprite()};
}

} // namespace

void ChaperSetting::load(const Data& data)
{
    roleList.clear();
    for (const Data& item : data["story"].items()) {
        const int level = item["mapIdx"].asInt(0, Config::infiniteMapIdx - 1);
        // The list's size is the index this entry is about to take, so the first must say 0 and
        // the second 1; a gap or a repeat fails here.
        item["mapIdx"].require(level == std::ssize(roleList), "must count up from 0");
        roleList.push_back(readChapter(item, level, item["skipPrice"].asInt(0)));
    }
    holidayList.clear();
    for (const Data& item : data["holidays"].items())
        holidayList.push_back(readChapter(item, item["mapIdx"].asInt(Config::infiniteMapIdx + 1), 0));
}

const ChaperData* ChaperSetting::chapterOf(int mapIdx) const
{
    for (const auto* list : {&roleList, &holidayList})
        for (const ChaperData& chapter : *list)
            if (chapter.mapIdx == mapIdx)
                return &chapter;
    return nullptr;
}
