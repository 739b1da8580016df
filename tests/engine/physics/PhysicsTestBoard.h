/*
 * Fixture shared by the physics tests, which derive from it or use it under another name. Each
 * helper makes one object, sets its place and layer, adds a collider and returns that collider, so
 * a test can adjust it further. Call order matters, since queries settle equal distances by
 * creation order.
 */
#pragma once
// Small boards for the physics tests: circles and boxes placed on layers, made in the order written.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

class PhysicsTestBoard : public EngineTest {
protected:
    // Layer numbers, not masks: a query takes 1 << kCellOn.
    static constexpr int kCellOn = 8;
    static constexpr int kCellOff = 9;
    static constexpr int kWall = 10;
    static constexpr int kShot = 15;

    engine::CircleCollider2D* Circle(const char* name, engine::Vector2 at, float radius = 0.5f, int layer = kCellOn) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->localPosition = at;
        object->layer = layer;
        auto* c = object->AddComponent<engine::CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    engine::BoxCollider2D* Box(const char* name, engine::Vector2 at, engine::Vector2 size, float degrees = 0,
                               int layer = kWall) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->localPosition = at;
        // Turns the whole object, in degrees, so the box turns about its own centre.
        object->transform()->localRotation = degrees;
        object->layer = layer;
        auto* b = object->AddComponent<engine::BoxCollider2D>();
        b->size = size;
        return b;
    }
    // Gives "-" for null, so a miss can be compared as text like a hit.
    static std::string NameOf(const engine::Collider2D* c) { return c ? c->gameObject()->name : "-"; }
};
