// The reference count of the platform's interface objects. An object is
// made by `create` and keeps itself alive until its last Release.
#pragma once

#include <memory>
#include <utility>

#include "win16/ole.h"

namespace plat::ole {

template <class Self>
class ComObject {
public:
    template <class... Args>
    static Self* create(Args&&... args) {
        auto object = std::make_shared<Self>(std::forward<Args>(args)...);
        object->self_ = object;
        return object.get();
    }

protected:
    ULONG add_reference() { return ++references_; }
    ULONG release_reference() {
        ULONG left = --references_;
        if (left == 0) {
            // The object goes with this handle; nothing of it is used after.
            std::shared_ptr<Self> last = std::move(self_);
        }
        return left;
    }

private:
    std::shared_ptr<Self> self_;
    ULONG references_ = 1;
};

// QueryInterface of an object that answers IUnknown and `Interface`.
template <class Interface>
HRESULT query_interface(Interface* object, const IID& wanted_iid, REFIID iid, void** result) {
    if (!result) return E_POINTER;
    if (iid == IID_IUnknown || iid == wanted_iid) {
        object->AddRef();
        *result = object;
        return S_OK;
    }
    *result = nullptr;
    return E_NOINTERFACE;
}

}  // namespace plat::ole
