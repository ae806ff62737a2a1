#include "services/WebPage.h"

#include "engine/core/App.h"

void openWebPage(const std::string& address)
{
    if (!address.empty())
        engine::fire(engine::app().service<Browser>().open, address);
}
