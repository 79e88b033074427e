// The physics of the fighting scenes, in one include: shapes, colliders, bodies, the character
// controller, navigation agents, the static world and the world that steps them.
#pragma once
#include "platform/physics/body.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_agent.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/shape.h"
#include "platform/physics/static_world.h"
