#pragma once

#include "framework/Engine.h"

/// A handler given to a service. It is dropped with the scene in which it was given, since it points into that scene
/// and the answer may come later.
class SceneAction {
public:
    SceneAction() = default;
    SceneAction(Action action) : _action(std::move(action)), _scene(&scene()) {}

    void operator()() const
    {
        if (_scene)
            fire(_action);
    }

private:
    Action _action;
    Handle<Object> _scene;
};

/// A new object that outlives scenes. A service sends its answers to the object's name.
Object& addMessenger(std::string name);
