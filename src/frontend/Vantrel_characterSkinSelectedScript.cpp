#include "frontend/Vantrel_characterSkinSelectedScript.h"

#include "platform/core/Log.h"
#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

void Vantrel_characterSkinSelectedScript::onEnable() {
    const int worn = Vantrel_GameConstants::getSelectedSkin();
    if (worn < 0 || static_cast<std::size_t>(worn) >= CharacterSkinSetupObj.size()) {
        // Damaged data or a skin no longer sold: the model keeps the look it was built with.
        engine::Log::warning("character skin: no skin " + std::to_string(worn));
        return;
    }
    if (CharacterMeshRenderer) {
        CharacterMeshRenderer->setMaterials(CharacterSkinSetupObj[static_cast<std::size_t>(worn)].CharacterMaterials);
    }
}

} // namespace vantrel
