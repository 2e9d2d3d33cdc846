// Between the Maya classes and the host's own.
#pragma once

#include "foundation/Convert.h"
#include "graph/Error.h"
#include "graph/Host.h"
#include "graph/Node.h"

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

namespace host {

/// Null gives a null object.
MObject toMObject(const Object* object);
inline MObject toMObject(const Object& object)
{
    return toMObject(&object);
}
/// Null if the object is no node. A deleted node gives null too, and is a violation.
Node* toNode(const MObject& object);
Attribute* toAttribute(const MObject& object);

MPlug toMPlug(const Plug& plug);
/// Null if the node no longer has the attribute.
Plug toPlug(const MPlug& plug);
Context toContext(const MDGContext& context);

/// Wraps a value as data: a string becomes string data. Null for a number.
MObject toDataObject(const Value& value);
Value fromDataObject(const MObject& object);

/// Registers a plug-in's callback. `kind` names the Maya function, `code` is the plug-in's function and `call` calls
/// it. A null signal or function, or an injected failure, gives 0.
template <class Code, class... Arguments>
CallbackId subscribe(Signal<Arguments...>* signal, const char* kind, Code* code, MStatus* status,
                     typename Signal<Arguments...>::Function call, const std::string& detail = {})
{
    if (!succeedIf(signal && code, status, MStatus::kInvalidParameter) ||
        !succeedIf(!injectedFailure(kind, detail), status))
        return 0;
    return signal->connect(std::move(call), kind, reinterpret_cast<const void*>(code));
}

} // namespace host
