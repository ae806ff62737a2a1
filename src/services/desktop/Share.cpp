/*
 * Shows a picture in a dialog with two ways out, saving and cancelling, which both end in `close`.
 * `open` hands the content to the constructor, `awake` suspends the game and builds the panel from
 * that content, and `save` copies the picture file into the pictures folder. `close` lifts the
 * suspension before it reports the outcome. Notices have canvases of their own, so they outlast
 * the dialog.
 */
#include "services/desktop/Share.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "framework/DataManager.h"
#include "framework/GlobalController.h"
#include "screens/Widgets.h"

#include <filesystem>

namespace {

/// A name that no earlier picture has.
std::string newPicturePath()
{
    if (app().config.picturesFolder.empty())
        throw std::runtime_error("there is no pictures folder");
    const DateTime time = now();
    const std::string stem = fmt::format("{}/Starstep-{}-{:02}-{:02}-{:02}{:02}{:02}", app().config.picturesFolder,
                                         time.year, time.month, time.day, time.hour, time.minute, time.second);
    std::string path = stem + ".png";
    // A name already taken gets a number, starting at 2: if `stem.png` and `stem-2.png` exist, the
    // result is `stem-3.png`.
    for (int number = 2; std::filesystem::exists(path); ++number)
        path = fmt::format("{}-{}.png", stem, number);
    return path;
}

/// Null when the file is missing or is no whole PNG.
std::shared_ptr<Texture> loadPicture(const std::string& path)
{
    try {
        // Checks the file's first four bytes and its closing chunk, so a picture that was cut
        // short is turned down as well as a file of another kind.
        if (const std::string bytes = readFile(path);
            bytes.starts_with("\x89PNG") && bytes.ends_with("IEND\xae\x42\x60\x82"))
            return std::make_shared<Texture>(Texture{.file = path});
    } catch (const std::runtime_error&) { // saving it reports the problem
    }
    return nullptr;
}

/// The picture on a white card.
void addSnapshot(Object& parent, Vec2 at, const std::string& path)
{
    constexpr float HEIGHT = 92, WIDEST = 96;
    constexpr Vec2 BORDER{7, 9};
    const Vec2 screen{app().config.screenSize};
    // The smaller ratio keeps the whole picture inside both limits with its shape intact. A 160 by
    // 320 screen scales by min(0.2875, 0.6) to 46 by 92.
    const Vec2 size = screen * std::min(HEIGHT / screen.y, WIDEST / screen.x);
    Object& card = ui::image(parent, "ui/card", at, size + BORDER).object();
    auto& picture = ui::box(card, "picture", {0, 1}, size).add<RawImage>();
    picture.texture = loadPicture(path);
    picture.uv = {{0, 1}, {1, 0}}; // a file's first row is its top
    if (!picture.texture) {
        picture.color = ui::PLUM;
        ui::image(card, "ui/star-large");
    }
}

/// A line that stays for a moment over the running game.
void showNotice(std::string_view text)
{
    constexpr float STAY = 1.6f, FADE = 0.3f;
    Object& canvas = Overlay::addCanvas("Notice");
    Object& toast = ui::anchor(ui::image(canvas, "ui/toast", {0, -22}, {124, 20}), ui::Edge::Top).object();
    ui::label(toast, text, {0, 0}, {112, 14}, ui::heading(8, ui::CREAM));
    // Unscaled time lets the notice fade even if the game's time stands still. Its canvas goes
    // after 1.9 seconds in all.
    tween::value(canvas, canvas.add<CanvasGroup>().alpha, 0, FADE).delay(STAY).unscaled().onComplete([&canvas] {
        canvas.destroy();
    });
}

} // namespace

Share& Share::open(ShareContent content, OnClose onClose)
{
    return addCanvas("Share").add<Share>(std::move(content), std::move(onClose));
}

void Share::awake()
{
    constexpr Vec2 BUTTON{52, 18};
    // The override replaces the base `awake`, so without this call the game would keep running
    // behind the dialog.
    Overlay::awake();
    ui::dim(object());
    Object& panel = ui::panel(object(), {0, -2}, {128, 192}).object();
    ui::ribbon(panel, _content.title, {0, 94}, 104);
    addSnapshot(panel, {0, 27}, _content.imagePath);
    ui::label(panel, _content.text, {0, -34}, {112, 12}, ui::heading(9, ui::ACCENT));
    ui::label(panel, getDoc("shareHint"), {0, -51}, {112, 19}, ui::body(7));
    ui::textButton(panel, getDoc("shareCancel"), {-29, -74}, BUTTON, ui::Hue::Lilac, "Share.cancel",
                   [this] { cancel(); });
    ui::textButton(panel, getDoc("shareSave"), {29, -74}, BUTTON, ui::Hue::Green, "Share.save", [this] { save(); });
}

void Share::save()
{
    std::string path;
    // Naming, reading and writing share one handler: a runtime error in any of them ends the
    // dialog with `Fail`.
    try {
        path = newPicturePath();
        writeFileAtomically(path, readFile(_content.imagePath));
    } catch (const std::runtime_error& error) {
        logWarning("sharing failed: {}", error.what());
        showNotice(getDoc("shareFailed"));
        return close(ShareService::State::Fail, {{"msg", error.what()}});
    }
    showNotice(getDoc("shareSaved"));
    close(ShareService::State::Success, {{"file", path}});
}

void Share::close(ShareService::State state, ShareService::Result result)
{
    dismiss();
    // Emptying `_onClose` as it is taken out means a second call to `close` would find no callback
    // to run.
    fire(std::exchange(_onClose, {}), state, std::move(result));
}
