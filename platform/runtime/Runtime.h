#pragma once

// The object runtime: classes registered by name with their superclass,
// method table and field descriptions, looked up and changed at run time.
// The hooking framework and the add-on work only through these functions.
//
// Methods are plain functions taking (receiver, selector, arguments...),
// stored type-erased as IMP next to a type string ("v@:" for a method with no
// argument and no result). Every table is shared by all threads behind one
// reader-writer lock: classes are mostly written at load time and read on
// every message.

#include "Ref.h"
#include "Selector.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class NSObject;
using id = NSObject*;
using IMP = void (*)();

struct RuntimeClass;
using Class = RuntimeClass*;
struct RuntimeMethod;
using Method = const RuntimeMethod*;
struct RuntimeIvar;
using Ivar = const RuntimeIvar*;

// Makes, for a class that only inherits a method, a function with that
// method's signature that calls the superclass's implementation as it stands
// at each call. One maker per signature; see SuperStubs.h.
using SuperStubMaker = IMP (*)(Class hookedClass);
using InstanceFactory = RefPtr<NSObject> (*)();

// Look-up.
[[nodiscard]] Class objc_getClass(std::string_view name);
[[nodiscard]] Class NSClassFromString(std::string_view name);
[[nodiscard]] Class object_getClass(const NSObject* object);
[[nodiscard]] const char* class_getName(Class);
[[nodiscard]] const char* object_getClassName(const NSObject* object);
[[nodiscard]] Class class_getSuperclass(Class);
[[nodiscard]] bool class_isSubclassOf(Class, Class ancestor);

// Fields: found along the superclass chain; the offset is in bytes from the
// start of the object.
[[nodiscard]] Ivar class_getInstanceVariable(Class, std::string_view name);
[[nodiscard]] std::ptrdiff_t ivar_getOffset(Ivar);
[[nodiscard]] const char* ivar_getName(Ivar);
[[nodiscard]] const char* ivar_getTypeEncoding(Ivar);

// Instance methods.
// Adds a method to the class itself; fails, changing nothing, when the class
// already has its own method of that name (an inherited one does not count).
bool class_addMethod(Class, SEL, IMP, const char* types);
// Sets the class's own method, adding it when absent; gives the previous own
// implementation, or null when there was none.
IMP class_replaceMethod(Class, SEL, IMP, const char* types);
[[nodiscard]] Method class_getInstanceMethod(Class, SEL); // along the chain
[[nodiscard]] Method class_getOwnInstanceMethod(Class, SEL); // the class itself only
[[nodiscard]] IMP class_getMethodImplementation(Class, SEL); // null when no class in the chain has it
[[nodiscard]] bool class_respondsToSelector(Class, SEL);
[[nodiscard]] IMP method_getImplementation(Method);
[[nodiscard]] const char* method_getTypeEncoding(Method);
[[nodiscard]] SEL method_getName(Method);

// Class methods ("+sharedInstance"), looked up along the superclass chain.
bool class_addClassMethod(Class, SEL, IMP, const char* types);
[[nodiscard]] IMP class_getClassMethodImplementation(Class, SEL);
[[nodiscard]] const char* class_getClassMethodTypeEncoding(Class, SEL);

// Making classes: allocate, describe, register. Allocating a name that is
// already taken gives null.
[[nodiscard]] Class objc_allocateClassPair(Class superclass, std::string_view name);
bool class_addIvar(Class, std::string_view name, std::ptrdiff_t offset, const char* types);
void class_setInstanceFactory(Class, InstanceFactory);
void objc_registerClassPair(Class);

// A new instance of a class made by name (the interface file and the
// application entry do this); null when the class has no factory of its own.
[[nodiscard]] RefPtr<NSObject> class_createInstance(Class);

// Stub makers by type string, registered by every typed method registration.
void runtime_registerSuperStubMaker(const std::string& types, SuperStubMaker);
[[nodiscard]] SuperStubMaker runtime_superStubMaker(const std::string& types);

}
