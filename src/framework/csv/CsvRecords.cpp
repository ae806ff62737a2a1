/*
 * Ties column names to the fields of each record, for readCsv to fill. The pointers lead into the
 * record that was asked, so a list is good only as long as that record lives. The order here is
 * free, since columns are matched by name.
 */
#include "framework/csv/CsvRecords.h"

namespace common {

std::vector<CsvRecord::Property> CsvLevelUnit::properties()
{
    return {{"Id", &Id},
            {"BulletType", &BulletType},
            {"BulletGapRange", &BulletGapRange},
            {"BulletGapData", &BulletGapData},
            {"SpeedRange", &SpeedRange},
            {"SpeedData", &SpeedData},
            {"IceBulletRate", &IceBulletRate},
            {"LimitTime", &LimitTime},
            {"ItemType", &ItemType},
            {"ItemGapRange", &ItemGapRange},
            {"ItemGapData", &ItemGapData},
            {"IceStarRange", &IceStarRange},
            {"PlanetGap", &PlanetGap},
            {"PlanetDirection", &PlanetDirection},
            {"ConditionType", &ConditionType},
            {"ConditionData", &ConditionData},
            {"FailData", &FailData},
            {"Talks", &Talks},
            {"PreCell", &PreCell},
            {"RoleLoc", &RoleLoc},
            {"ItemPrefab", &ItemPrefab},
            {"BulletPrefab", &BulletPrefab}};
}

std::vector<CsvRecord::Property> CsvPrefabListUnit::properties()
{
    return {{"Id", &Id}, {"Path", &Path}};
}

// Names must equal the header cell exactly, case included: this table heads its key "ID", where
// the others have "Id".
std::vector<CsvRecord::Property> DramaData::properties()
{
    return {{"ID", &ID},        {"ObjType", &ObjType},     {"ActionType", &ActionType},
            {"ComID", &ComID},  {"Param1", &Param1},       {"Param2", &Param2},
            {"Time", &Time},    {"FrameTime", &FrameTime}, {"FollowComId", &FollowComId},
            {"IsLeft", &IsLeft}};
}

} // namespace common
