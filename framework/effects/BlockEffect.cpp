/*
 * Hosts the same particle resource in up to two named graphs of a component.
 */
#include "framework/effects/BlockEffect.h"

#include "framework/effects/particles/ParticleContent.h"
#include "ui/GComponent.h"
#include "ui/GGraph.h"

namespace pl {

int BlockEffect::Attach(ui::GComponent* comp) {
  // A component holding only imgEffect2 gets nothing; the first name decides for both.
  if (comp == nullptr || comp->GetChild("imgEffect1") == nullptr) return 0;
  int attached = 0;
  for (const char* name : {"imgEffect1", "imgEffect2"})
    if (auto* graph = comp->GetChildAs<ui::GGraph>(name)) {
      ParticleContent::Attach(*graph, Resource);
      ++attached;
    }
  return attached;
}

}  // namespace pl
