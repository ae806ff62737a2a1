/*
 * Fills the role page of the menu and sells roles for coins. setCurRoleIdx() is the centre: it
 * picks a role, points _curData at it and then refreshes the texts, figure, hearts and attribute
 * rows that read the pointer, so a role must be set before those run. The arrows reach it through
 * turnPage(), which wraps round the list. onClickUnlock() grants the shown role, takes its price
 * and switches the buttons itself, without a full refresh.
 */
#include "bosses/ChaperSetting.h"
#include "engine/render/ParticleSystem.h"
#include "framework/DataManager.h"
#include "framework/TextUtil.h"
#include "hero/RoleSetting.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SecondView.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

using Condition = RoleData::RoleUnlockCondition;

constexpr float HEART_PITCH = 12;
constexpr float HEARTS_HEIGHT = 13;
constexpr float ROW_HEIGHT = 12;

bool isForSale(const RoleData& data)
{
    return data.unlockCondition == Condition::Coin || data.unlockCondition == Condition::Cash;
}

/// Empty for a role that is bought.
std::string howToWin(const RoleData& data)
{
    switch (data.unlockCondition) {
    case Condition::BeatBoss: {
        // For a role won from a boss, price holds the key of a chapter, not a sum. A key without a
        // chapter gives an empty text, and showUnlockState() then hides the text's parent.
        const ChaperData* chapter = global().chaper->chapterOf(data.price);
        return chapter ? common::TextUtil::toRichText(getDoc("text30"), getDoc(chapter->bossName)) : "";
    }
    case Condition::SevenDaysReward: return getDoc("text29");
    case Condition::share: return getDoc("text65");
    default: return {};
    }
}

} // namespace

void SecondView::setCurRoleIdx(int value)
{
    const std::vector<RoleData>& roleList = global().roleSetting->roleList;
    // The list must not be empty, or the upper bound would fall below the lower. With five roles,
    // 9 becomes 4 and -1 becomes 0.
    _curRoleIdx = std::clamp(value, 0, int(roleList.size()) - 1);
    _curData = &roleList[std::size_t(_curRoleIdx)];

    showUnlockState();
    coinTxt->setNumber(userData().coin());
    roleName->setText(getDoc(_curData->roleName));
    setPrice(_curData->price);
    menu::showSprite(ani->spr(), _curData->roleSprData.idle[0]);
    ani->play(_curData->roleSprData.idle, ENDLESS);
    showHearts();
    showAttributes();
    content->setText(getDoc(_curData->intro));
    for (int i = 0; i < _pageDots->childCount(); ++i)
        _pageDots->child(i).get<Image>()->color = i == _curRoleIdx ? ui::GOLD : withAlpha(ui::LILAC, 0.45f);
}

void SecondView::showUnlockState()
{
    const bool available = userData().hadRoleUnlocked(_curData->uID) || _curData->unlockCondition == Condition::None;
    playBtn->setActive(available);
    storeBtn->setActive(!available);
    _lock->setActive(!available);
    unlockBtn->setActive(!available && isForSale(*_curData));
    conditionTxt->setText(available ? "" : howToWin(*_curData));
    conditionTxt->object().parent()->setActive(!conditionTxt->text().empty());
}

void SecondView::setPrice(int txt)
{
    priceTxt->setNumber(txt);
    // Shifts left by half of the number's width plus 13, so the width is read after the text is
    // set: a number 21 wide gives -17.
    priceContent->position = {-(priceTxt->preferredWidth() + 13) / 2, -11};
}

void SecondView::showHearts()
{
    for (int i = 0; i < heart->childCount(); ++i) {
        heart->child(i).setActive(i < _curData->hp);
        // Centres the row on the hearts in use: with hp 3 they stand at -12, 0 and 12.
        heart->child(i).position.x = (float(i) - float(_curData->hp - 1) / 2) * HEART_PITCH;
    }
}

void SecondView::showAttributes()
{
    struct Attribute {
        const char* title;
        const char* description;
        int value;
    };
    // The order must match titleText and attriText, which are indexed alongside it.
    const std::array<Attribute, ATTRIBUTES> attributes{{{"text22", "text2", _curData->greedyPercent},
                                                        {"text23", "text3", _curData->flying},
                                                        {"text24", "text4", _curData->luckPercent},
                                                        {"text25", "text27", _curData->strong},
                                                        {"text26", "text28", _curData->Heart}}};

    // The hearts, the rows that apply and the description stand as one block in the middle of the card.
    const auto rows = std::ranges::count_if(attributes, [](const Attribute& each) { return each.value >= 1; });
    const float descriptionHeight = content->object().size.y;
    // y is the top edge still free, starting at half the block's height. With two rows and a
    // description 30 high it starts at 33.5; the hearts centre at 27, the rows at 14.5 and 2.5,
    // the description at -18.5.
    float y = (HEARTS_HEIGHT + float(rows) * ROW_HEIGHT + descriptionHeight) / 2;
    const auto place = [&y](Object& line, float height) {
        line.position.y = y - height / 2;
        y -= height;
    };

    place(*heart, HEARTS_HEIGHT);
    for (std::size_t i = 0; i < ATTRIBUTES; ++i) {
        const auto& [title, description, value] = attributes[i];
        Object& row = *attriText[i]->object().parent();
        row.setActive(value >= 1);
        if (value < 1)
            continue;
        titleText[i]->setText(getDoc(title));
        attriText[i]->setText(common::TextUtil::toRichText(getDoc(description), std::to_string(value)));
        place(row, ROW_HEIGHT);
    }
    place(content->object(), descriptionHeight);
}

void SecondView::onClickLeft()
{
    turnPage(-1);
}

void SecondView::onClickRight()
{
    turnPage(1);
}

void SecondView::turnPage(int step)
{
    const int count = int(global().roleSetting->roleList.size());
    // Adding count keeps the sum from going negative: with five roles, a step of -1 from 0 gives
    // 4.
    setCurRoleIdx((_curRoleIdx + step + count) % count);

    Object& figure = ani->object();
    // Quick clicks would otherwise leave an earlier slide, or the bounce of celebrate(), pulling
    // at the same figure.
    tween::killAll(figure);
    figure.position.x = 18.0f * float(step);
    tween::moveLocalX(figure, 0, 0.25f).ease(Ease::OutBack);
    menu::popIn(figure);
}

void SecondView::onClickUnlock()
{
    if (!isForSale(*_curData))
        return;
    if (!userData().coinEnough(_curData->price)) {
        coinBoughtView->show();
    } else if (userData().onGetRole(_curData->uID, false)) {
        // Taken only once onGetRole() has returned true, so a refused role costs nothing.
        userData().onGetCoin(-_curData->price);
        unlockBtn->hide();
        playBtn->show();
        _lock->hide();
        celebrate();
    }
}

void SecondView::celebrate()
{
    audio().play("ui/unlock");
    _confetti->play();
    ani->object().scale = {1.3f, 0.7f};
    tween::scale(ani->object(), Vec2{1}, 0.8f).ease(Ease::OutElastic);
}
