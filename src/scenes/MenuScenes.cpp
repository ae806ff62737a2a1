/*
 * Builds the menu scenes, which differ only in their view: buildWith gives each a camera, a canvas
 * and a layer filling it that carries the view.
 */
#include "scenes/Scenes.h"
#include "screens/Widgets.h"
#include "screens/menus/CGView.h"
#include "screens/menus/HomeView.h"
#include "screens/menus/SecondView.h"

namespace {

template <class View>
void buildWith(Object& root, std::string name)
{
    addMainCamera(root);
    ui::layer(ui::addCanvas(root).object(), std::move(name)).add<View>();
}

} // namespace

void buildHomeScene(Object& root)
{
    buildWith<HomeView>(root, "HomeView");
}

void buildCgScene(Object& root)
{
    buildWith<CGView>(root, "CGView");
}

void buildSecondScene(Object& root)
{
    buildWith<SecondView>(root, "SecondView");
}
