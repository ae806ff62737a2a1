/*
 * Opens an address through the application's `Browser` service and ignores empty ones.
 */
#include "services/WebPage.h"

#include "engine/core/App.h"

void openWebPage(std::string_view address)
{
    if (!address.empty())
        engine::fire(engine::app().service<Browser>().open, std::string(address));
}
