#pragma once

#include "framework/Engine.h"

/// Lines for the dialogue box, and what follows them.
struct DramaTextData {
    std::vector<std::string> docs{}; ///< Texts, not keys. They may hold colour tags.
    std::string buttonTxt1{};
    Action handler1{};
    int buttonNum = 0;     ///< After the last line, 0 runs `onComplete` and 1 shows the button.
    bool clearLast = true; ///< Each line replaces the one before, or else goes under it.
    float delayEachSts = 1;
    float eachWordTime = 0.05f;
    Action onComplete{};
};

/// The dialogue box, which types its lines letter by letter. It never hides itself.
class DramaText : public Component {
public:
    Text* content = nullptr;
    Object* btn1 = nullptr;
    Text* btntxt1 = nullptr;

    void showList(DramaTextData textData);
    /// The request being shown. Its lines and actions are read only when they are reached, so it may be changed.
    DramaTextData& textData() { return _textData; }
    /// Types the request from its first line.
    void startShow();
    void cleanLastText() { _lastStr.clear(); }
    void clickBtn1() { fire(_textData.handler1); }

    void awake() override;
    void update() override;
    void onDisable() override { stopTypeSound(); }
    void onDestroy() override { stopTypeSound(); }

private:
    Routine typeLines();
    /// Lays the line out unseen, so that no word jumps while it is typed. Returns its letters.
    int beginLine(const std::string& line);
    void stopTypeSound();

    DramaTextData _textData;
    RoutineHandle _curRoutine;
    std::string _lastStr;
    Handle<AudioSource> typeSound;
};

DramaText& addDramaText(Object& canvas);
