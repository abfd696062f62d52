// IEnumSTATSTG over a snapshot of a storage's elements.
#pragma once

#include <vector>

#include "com_object.h"
#include "element_tree.h"

namespace plat::ole {

// Instances come from `create` with one reference, which belongs to the caller, and end themselves
// at the last `Release`.
class ElementEnumerator final : public IEnumSTATSTG, public ComObject<ElementEnumerator> {
public:
    explicit ElementEnumerator(std::vector<std::shared_ptr<Element>> elements, std::size_t next = 0);

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return add_reference(); }
    ULONG Release() override { return release_reference(); }

    HRESULT Next(ULONG count, STATSTG* elements, ULONG* fetched) override;
    HRESULT Skip(ULONG count) override;
    HRESULT Reset() override;
    HRESULT Clone(IEnumSTATSTG** clone) override;

private:
    // The list is this object's own, but the elements are shared: they stay alive here even if the
    // storage drops them.
    std::vector<std::shared_ptr<Element>> elements_;
    // Index of the element to give next; equal to the size when none is left.
    std::size_t next_;
};

}  // namespace plat::ole
