#pragma once

#include "services/DataOnDisk.h"

#include <optional>
#include <string>

/// The save format: compact JSON, encrypted with AES-256 in ECB mode, as one line of Base64.
/// What can't be read or written throws std::runtime_error.
class IOHelper {
public:
    /// The cipher key: the build's STARSTEP_SAVE_KEY. Never log it.
    static const std::string_view haha;

    static bool IsFileExists(const std::string& fileName);
    static bool IsDirectoryExists(const std::string& fileName);
    /// A failure shows when something is written there.
    static void CreateDirectory(const std::string& fileName);
    static void CreateFile(const std::string& fileName, std::string_view content);

    /// Replaces the file, or leaves it whole.
    static void SetData(const std::string& fileName, const DataOnDisk& record);
    /// Nothing when the file is empty.
    static std::optional<DataOnDisk> GetData(const std::string& fileName);

    static std::string SerializeObject(const DataOnDisk& record);
    static DataOnDisk DeserializeObject(std::string_view json);
    static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
    static std::string RijndaelDecrypt(std::string_view base64, std::string_view key);
    /// From a save file's text to its record.
    static DataOnDisk translate(std::string_view data);
};
