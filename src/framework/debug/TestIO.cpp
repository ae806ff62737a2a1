/*
 * Writes a default record as encrypted JSON, then reads, decrypts and parses it again. Both
 * directions must use the same key, and the folder is made before the file.
 */
#include "framework/debug/TestIO.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "services/IOHelper.h"

#include <nlohmann/json.hpp>

// The member names become the JSON keys, and get throws when one is absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TestIO::TestClass, Name, Age, Sex, Ints, dic)

void TestIO::start()
{
    const std::string folder = app().config.dataFolder + "/Save";
    const std::string file = folder + "/TestIO.sav";
    IOHelper::CreateDirectory(folder);
    IOHelper::CreateFile(file, IOHelper::RijndaelEncrypt(nlohmann::json(TestClass{}).dump(), IOHelper::haha));

    const auto read = nlohmann::json::parse(IOHelper::RijndaelDecrypt(readFile(file), IOHelper::haha)).get<TestClass>();
    logDebug("{}", read.Name);
    logDebug("{}", read.Age);
    logDebug("{}", read.Ints.at(0));
    logDebug("{}", read.dic.at(0));
}
