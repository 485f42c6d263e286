#pragma once

// What nearly every script needs: nodes, components, fields, links, time, chance and the log.

#include "engine/core/callback.h"
#include "engine/core/class_wide.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/schema.h"
#include "engine/scene/action.h"
#include "engine/scene/links.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
