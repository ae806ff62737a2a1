/*
 * Shows a component on a persistent canvas, suspends everything else when it awakes, and lifts
 * that suspension before destroying its object.
 */
#include "services/desktop/Overlay.h"

#include "engine/core/App.h"
#include "screens/Widgets.h"

Object& Overlay::addCanvas(std::string name)
{
    Object& canvas = ui::addCanvas(app().persistentRoot(), {SortingLayer::Overlay}).object();
    canvas.name = std::move(name);
    return canvas;
}

void Overlay::awake()
{
    app().suspendAllBut(&object());
}

void Overlay::dismiss()
{
    app().suspendAllBut(nullptr);
    object().destroy();
}
