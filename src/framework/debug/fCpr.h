#pragma once

#include "framework/Engine.h"

/// Logs the digest of the save file, by which two saves can be compared.
class fCpr : public Component {
public:
    /// The first one made; without any, a new one on an object that outlives scenes.
    static fCpr& instance();
    /// 32 lowercase hexadecimal digits. Throws std::runtime_error when the file can't be read.
    static std::string GetMD5HashFromFile(const std::string& fileName);

    void awake() override;

private:
    static inline Handle<fCpr> _instance;
};
