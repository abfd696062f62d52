// FindResource and friends: HRSRC and HGLOBAL handles of the platform's
// handle table over the resources of loaded modules.
#include <map>
#include <tuple>

#include "platform/handles.h"
#include "platform/modules.h"
#include "platform/resource_formats.h"
#include "win16/kernel/resources.h"

namespace {

using plat::ObjectKind;
using plat::ResourceId;

// What an HRSRC names: a resource of a module, looked up again on each use so
// that a handle outliving its module fails instead of reaching freed data.
struct FoundResource : plat::Object {
    HMODULE module = 0;
    ResourceId type;
    ResourceId name;
    HGLOBAL loaded = 0;
};

// What LoadResource gives: the resource's own copy of the bytes.
struct LoadedResource : plat::Object {
    std::vector<BYTE> bytes;
    HRSRC source = 0;
    int usage = 0;
    int locks = 0;
};

using FoundKey = std::tuple<HMODULE, WORD, std::string, WORD, std::string>;

FoundKey key_of(HMODULE module, const ResourceId& type, const ResourceId& name) {
    return {module, type.number, type.name, name.number, name.name};
}

// One HRSRC per resource, so that repeated look-ups do not use up handles.
std::map<FoundKey, HRSRC>& found_handles() {
    static std::map<FoundKey, HRSRC> handles;
    return handles;
}

FoundResource* found(HRSRC handle) {
    return dynamic_cast<FoundResource*>(plat::handles().find<plat::Object>(handle, ObjectKind::Resource));
}

LoadedResource* loaded(HGLOBAL handle) {
    return dynamic_cast<LoadedResource*>(plat::handles().find<plat::Object>(handle, ObjectKind::Resource));
}

// Frees the handles of resources whose module is no longer loaded, as the
// module's resources would have gone with it.
void forget_unloaded_modules() {
    auto& cache = found_handles();
    for (auto it = cache.begin(); it != cache.end();) {
        FoundResource* resource = found(it->second);
        // A handle that names something else now is no longer this cache's to free.
        if (resource && key_of(resource->module, resource->type, resource->name) != it->first) resource = nullptr;
        if (resource && plat::modules::image_of(resource->module) != nullptr) {
            ++it;
            continue;
        }
        if (resource) {
            if (LoadedResource* copy = loaded(resource->loaded); copy && copy->source == it->second)
                plat::handles().remove(resource->loaded, ObjectKind::Resource);
            plat::handles().remove(it->second, ObjectKind::Resource);
        }
        it = cache.erase(it);
    }
}

const plat::ResourceEntry* entry_of(const FoundResource& resource) {
    const plat::ModuleImage* image = plat::modules::image_of(resource.module);
    return image ? image->find_resource(resource.type, resource.name) : nullptr;
}

}  // namespace

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    const HMODULE module = plat::modules::module_of(instance);
    const plat::ModuleImage* image = plat::modules::image_of(instance);
    if (module == 0 || image == nullptr) return 0;
    const plat::ResourceEntry* entry = plat::res::find_resource(*image, name, type);
    if (entry == nullptr) return 0;
    const FoundKey key = key_of(module, entry->type, entry->name);
    auto& cache = found_handles();
    if (auto it = cache.find(key); it != cache.end()) {
        FoundResource* known = found(it->second);
        if (known && key_of(known->module, known->type, known->name) == key) return it->second;
        cache.erase(it);
    }
    forget_unloaded_modules();
    auto resource = std::make_shared<FoundResource>();
    resource->module = module;
    resource->type = entry->type;
    resource->name = entry->name;
    const HRSRC handle = plat::handles().add(ObjectKind::Resource, std::move(resource));
    if (handle != 0) cache[key] = handle;
    return handle;
}

HGLOBAL LoadResource(HINSTANCE instance, HRSRC handle) {
    FoundResource* resource = found(handle);
    if (resource == nullptr || plat::modules::module_of(instance) != resource->module) return 0;
    if (LoadedResource* already = loaded(resource->loaded); already && already->source == handle) {
        ++already->usage;
        return resource->loaded;
    }
    const plat::ResourceEntry* entry = entry_of(*resource);
    if (entry == nullptr) return 0;
    auto copy = std::make_shared<LoadedResource>();
    copy->bytes = entry->data;
    copy->source = handle;
    copy->usage = 1;
    resource->loaded = plat::handles().add(ObjectKind::Resource, std::move(copy));
    return resource->loaded;
}

void FAR* LockResource(HGLOBAL handle) {
    LoadedResource* resource = loaded(handle);
    if (resource == nullptr) return nullptr;
    ++resource->locks;
    // An empty resource still gets a pointer that is not null.
    static BYTE empty = 0;
    return resource->bytes.empty() ? &empty : resource->bytes.data();
}

namespace plat::res {

std::span<const BYTE> loaded_resource_bytes(HGLOBAL handle) {
    const LoadedResource* resource = loaded(handle);
    if (resource == nullptr) return {};
    return resource->bytes;
}

}  // namespace plat::res

BOOL UnlockResource(HGLOBAL handle) {
    LoadedResource* resource = loaded(handle);
    if (resource == nullptr || resource->locks == 0) return FALSE;
    --resource->locks;
    return resource->locks > 0;
}

BOOL FreeResource(HGLOBAL handle) {
    LoadedResource* resource = loaded(handle);
    if (resource == nullptr) return TRUE;
    if (--resource->usage > 0) return FALSE;
    if (FoundResource* source = found(resource->source); source && source->loaded == handle) source->loaded = 0;
    plat::handles().remove(handle, ObjectKind::Resource);
    return FALSE;
}

DWORD SizeofResource(HINSTANCE instance, HRSRC handle) {
    FoundResource* resource = found(handle);
    if (resource == nullptr || plat::modules::module_of(instance) != resource->module) return 0;
    const plat::ResourceEntry* entry = entry_of(*resource);
    return entry ? static_cast<DWORD>(entry->data.size()) : 0;
}

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    const plat::ModuleImage* image = plat::modules::image_of(instance);
    if (image == nullptr) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return plat::res::load_string(*image, id, buffer, size);
}
