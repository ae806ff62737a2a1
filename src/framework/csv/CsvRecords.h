/*
 * Holds the row types of the tables, with a plain field for each column that is read. A field's
 * type decides which cells are accepted: int and float cells must parse in full, while text is
 * taken as it stands.
 */
#pragma once

#include "framework/csv/CsvReader.h"

namespace common {

struct CsvLevelUnit : CsvRecord {
    int Id = 0;
    int BulletType = 0;
    std::string BulletGapRange;
    std::string BulletGapData;
    std::string SpeedRange;
    std::string SpeedData;
    int IceBulletRate = 0;
    int LimitTime = 0;
    int ItemType = 0;
    std::string ItemGapRange;
    std::string ItemGapData;
    int IceStarRange = 0;
    float PlanetGap = 0;
    int PlanetDirection = 0;
    int ConditionType = 0;
    std::string ConditionData;
    int FailData = 0;
    std::string Talks;
    std::string PreCell;
    int RoleLoc = 0;
    std::string ItemPrefab;
    std::string BulletPrefab;

    std::vector<Property> properties() override;
};

struct CsvPrefabListUnit : CsvRecord {
    int Id = 0;
    std::string Path;

    std::vector<Property> properties() override;
};

struct DramaData : CsvRecord {
    int ID = 0;
    int ObjType = 0;
    int ActionType = 0;
    // The default stays only when the table has no such column. An empty cell throws, so a row
    // can't leave the number out.
    int ComID = -1;
    std::string Param1;
    std::string Param2;
    float Time = 0;
    float FrameTime = 0;
    int FollowComId = 0;
    int IsLeft = 0;

    std::vector<Property> properties() override;
};

} // namespace common
