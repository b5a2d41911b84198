#include "game/frontend/menu_wrapper.h"

#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "game/menus/wrist_menu.h"

TMenuWrapper::TMenuWrapper() = default;
TMenuWrapper::~TMenuWrapper() = default;
