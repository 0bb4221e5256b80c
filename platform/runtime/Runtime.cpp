/*
 * Keeps the process's table of classes and answers look-ups and changes on it. A class is
 * allocated under a name, given its methods, fields and factory, then registered, which makes it
 * visible to look-up by name. Method and field searches walk from the given class up the
 * superclass links, so the nearest definition wins. One lock guards the tables, shared for reading
 * and exclusive for writing. Nothing is ever erased, so the Class, Method and Ivar pointers handed
 * out stay valid.
 */
#include "Runtime.h"

#include "NSObject.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace platform {

struct RuntimeMethod {
    SEL name;
    IMP imp;
    std::string types;
};

struct RuntimeIvar {
    std::string name;
    std::ptrdiff_t offset;
    std::string types;
};

struct RuntimeClass {
    std::string name;
    Class superclass { nullptr };
    // While false, objc_getClass treats the class as missing and class_addIvar still accepts
    // fields; methods can be added before or after.
    bool registered { false };
    std::unordered_map<SEL, RuntimeMethod> methods; // nodes are stable, so Method pointers stay valid
    std::unordered_map<SEL, RuntimeMethod> classMethods;
    // Each record is allocated on its own, so an Ivar already handed out survives the vector
    // growing.
    std::vector<std::unique_ptr<RuntimeIvar>> ivars;
    InstanceFactory factory { nullptr };
};

namespace {

struct Registry {
    std::shared_mutex lock;
    std::unordered_map<std::string, std::unique_ptr<RuntimeClass>> classesByName;
    std::unordered_map<std::string, SuperStubMaker> stubMakers;
};

// The one class registry of the process; never destroyed, so objects
// released during exit still find their dealloc.
Registry& registry()
{
    static Registry* s_registry = new Registry;
    return *s_registry;
}

// The caller must hold the registry lock, shared or exclusive, because a writer may rehash the
// tables during the walk. A null class skips the loop and gives null.
const RuntimeMethod* findMethod(Class cls, SEL sel, bool classSide)
{
    for (Class c = cls; c; c = c->superclass) {
        auto& table = classSide ? c->classMethods : c->methods;
        if (auto it = table.find(sel); it != table.end())
            return &it->second;
    }
    return nullptr;
}

bool addMethodTo(std::unordered_map<SEL, RuntimeMethod>& table, SEL sel, IMP imp, const char* types)
{
    // try_emplace leaves an existing entry untouched, so adding the same selector twice gives
    // false and the first implementation stays.
    auto [it, inserted] = table.try_emplace(sel, RuntimeMethod { sel, imp, types ? types : "" });
    return inserted;
}

}

Class objc_getClass(std::string_view name)
{
    auto& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.classesByName.find(std::string(name));
    // A name that is allocated but not yet registered is reported like an unknown one.
    if (it == r.classesByName.end() || !it->second->registered)
        return nullptr;
    return it->second.get();
}

Class NSClassFromString(std::string_view name) { return objc_getClass(name); }

Class object_getClass(const NSObject* object) { return object ? object->runtimeClass() : nullptr; }

const char* class_getName(Class cls) { return cls ? cls->name.c_str() : "nil"; }

const char* object_getClassName(const NSObject* object) { return class_getName(object_getClass(object)); }

Class class_getSuperclass(Class cls) { return cls ? cls->superclass : nullptr; }

// Counts a class as a subclass of itself. The walk takes no lock: a superclass link is written
// once, in objc_allocateClassPair, before the class pointer is handed out.
bool class_isSubclassOf(Class cls, Class ancestor)
{
    for (Class c = cls; c; c = c->superclass) {
        if (c == ancestor)
            return true;
    }
    return false;
}

Ivar class_getInstanceVariable(Class cls, std::string_view name)
{
    std::shared_lock guard(registry().lock);
    for (Class c = cls; c; c = c->superclass) {
        for (auto& ivar : c->ivars) {
            if (ivar->name == name)
                return ivar.get();
        }
    }
    return nullptr;
}

// Null gives 0, which can also be a real offset, so test the Ivar before relying on the result.
std::ptrdiff_t ivar_getOffset(Ivar ivar) { return ivar ? ivar->offset : 0; }
const char* ivar_getName(Ivar ivar) { return ivar ? ivar->name.c_str() : nullptr; }
const char* ivar_getTypeEncoding(Ivar ivar) { return ivar ? ivar->types.c_str() : nullptr; }

bool class_addMethod(Class cls, SEL sel, IMP imp, const char* types)
{
    if (!cls || !sel || !imp)
        return false;
    std::unique_lock guard(registry().lock);
    return addMethodTo(cls->methods, sel, imp, types);
}

IMP class_replaceMethod(Class cls, SEL sel, IMP imp, const char* types)
{
    if (!cls || !sel || !imp)
        return nullptr;
    std::unique_lock guard(registry().lock);
    auto it = cls->methods.find(sel);
    if (it == cls->methods.end()) {
        addMethodTo(cls->methods, sel, imp, types);
        return nullptr;
    }
    // Only the implementation is swapped. The entry keeps its address and its type string, so a
    // Method obtained earlier sees the new function, and the types argument counts only when the
    // method is added.
    return std::exchange(it->second.imp, imp);
}

Method class_getInstanceMethod(Class cls, SEL sel)
{
    std::shared_lock guard(registry().lock);
    return findMethod(cls, sel, false);
}

Method class_getOwnInstanceMethod(Class cls, SEL sel)
{
    if (!cls)
        return nullptr;
    std::shared_lock guard(registry().lock);
    auto it = cls->methods.find(sel);
    return it == cls->methods.end() ? nullptr : &it->second;
}

IMP class_getMethodImplementation(Class cls, SEL sel)
{
    std::shared_lock guard(registry().lock);
    auto* method = findMethod(cls, sel, false);
    return method ? method->imp : nullptr;
}

bool class_respondsToSelector(Class cls, SEL sel) { return class_getMethodImplementation(cls, sel); }

IMP method_getImplementation(Method method)
{
    if (!method)
        return nullptr;
    // The Method points into the live table, where class_replaceMethod may be writing the
    // implementation, so even this single read needs the lock. The name and type string are fixed
    // at insertion and are read without it.
    std::shared_lock guard(registry().lock);
    return method->imp;
}

const char* method_getTypeEncoding(Method method) { return method ? method->types.c_str() : nullptr; }
SEL method_getName(Method method) { return method ? method->name : nullptr; }

bool class_addClassMethod(Class cls, SEL sel, IMP imp, const char* types)
{
    if (!cls || !sel || !imp)
        return false;
    std::unique_lock guard(registry().lock);
    return addMethodTo(cls->classMethods, sel, imp, types);
}

IMP class_getClassMethodImplementation(Class cls, SEL sel)
{
    std::shared_lock guard(registry().lock);
    auto* method = findMethod(cls, sel, true);
    return method ? method->imp : nullptr;
}

const char* class_getClassMethodTypeEncoding(Class cls, SEL sel)
{
    std::shared_lock guard(registry().lock);
    auto* method = findMethod(cls, sel, true);
    return method ? method->types.c_str() : nullptr;
}

Class objc_allocateClassPair(Class superclass, std::string_view name)
{
    auto& r = registry();
    std::unique_lock guard(r.lock);
    // The name is taken from here on, registered or not. A new slot starts as a null pointer,
    // which objc_getClass would dereference, so it is filled before the lock is released.
    auto [it, inserted] = r.classesByName.try_emplace(std::string(name));
    if (!inserted)
        return nullptr;
    it->second = std::make_unique<RuntimeClass>();
    it->second->name = std::string(name);
    it->second->superclass = superclass;
    return it->second.get();
}

bool class_addIvar(Class cls, std::string_view name, std::ptrdiff_t offset, const char* types)
{
    if (!cls || cls->registered)
        return false;
    std::unique_lock guard(registry().lock);
    // Only the class's own fields are compared. A subclass may reuse an ancestor's field name, and
    // look-up from the subclass then finds its own first.
    for (auto& ivar : cls->ivars) {
        if (ivar->name == name)
            return false;
    }
    cls->ivars.push_back(std::make_unique<RuntimeIvar>(RuntimeIvar { std::string(name), offset, types ? types : "" }));
    return true;
}

void class_setInstanceFactory(Class cls, InstanceFactory factory)
{
    if (!cls)
        return;
    std::unique_lock guard(registry().lock);
    cls->factory = factory;
}

void objc_registerClassPair(Class cls)
{
    if (!cls)
        return;
    std::unique_lock guard(registry().lock);
    cls->registered = true;
}

RefPtr<NSObject> class_createInstance(Class cls)
{
    if (!cls)
        return nullptr;
    // The factory is copied out and called after the lock is released. It may call back into the
    // runtime, and locking a shared_mutex again on the same thread is undefined.
    InstanceFactory factory = nullptr;
    {
        // Only the class's own factory: an ancestor's would make the wrong class.
        std::shared_lock guard(registry().lock);
        factory = cls->factory;
    }
    return factory ? factory() : nullptr;
}

void runtime_registerSuperStubMaker(const std::string& types, SuperStubMaker maker)
{
    auto& r = registry();
    std::unique_lock guard(r.lock);
    // The first maker for a type string is kept; registering the same signature again changes
    // nothing.
    r.stubMakers.try_emplace(types, maker);
}

SuperStubMaker runtime_superStubMaker(const std::string& types)
{
    auto& r = registry();
    std::shared_lock guard(r.lock);
    auto it = r.stubMakers.find(types);
    return it == r.stubMakers.end() ? nullptr : it->second;
}

}
