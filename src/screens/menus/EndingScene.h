#pragma once

#include "framework/Engine.h"

/// The ending, in which the stars go home: the template of the resource "MapResource/pass". Its root carries a PassObj.
Object& buildEnding(Object& parent);
