#include "foundation/DontDestroyObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

void DontDestroyObject::Awake() { engine::SceneManager::DontDestroyOnLoad(gameObject()); }

// Written without the caller's prefix: it marks the end of a kept object, not a step of a method.
void DontDestroyObject::OnDestroy() { engine::Log::Info("Destroy : [" + gameObject()->name + "]"); }
