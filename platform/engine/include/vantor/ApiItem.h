// The handle of a node or a node graph: its name, its owner and its attributes.
//
// Handles may be used from any thread. A handle is never reused, so one whose item is gone stays recognisable. Using
// it, naming an attribute or pin that the item lacks, passing a value of the wrong type or calling while the engine is
// not running logs an error, changes nothing and gives zero, false, null or an empty text.
#pragma once

#include <vantor/Values.h>

#include <memory>
#include <string>

namespace Vantor {

class ApiNode;
class ApiNodeGraph;

/// A list of handles that a query fills.
template <class T>
class ApiHandleArray : public std::vector<T*> {
public:
    /// Null past the end.
    T* get(std::size_t index) const { return index < this->size() ? (*this)[index] : nullptr; }
};

class ApiItem;
using ApiItemArray = ApiHandleArray<ApiItem>;
using ApiNodeArray = ApiHandleArray<ApiNode>;

struct ApiAttributeInfo {
    AttributeId id = Attr::None;
    AttributeType type = AttrType::None;
    bool isArray = false;
    std::string defaultText;
};

class ApiItem {
public:
    ApiItem() = default;
    ApiItem(const ApiItem&) = delete;
    ApiItem& operator=(const ApiItem&) = delete;

    /// Destroys the item with all that it owns and unlinks it everywhere. Its observers are told first.
    void destroy();

    /// Destroys the other items of this item's graph that it does not depend on.
    void deleteUnconnectedItems();

    std::string name() const;
    void setName(const char* name);

    bool isNode() const;
    bool isGraph() const;
    ApiNode* toNode();
    const ApiNode* toNode() const { return const_cast<ApiItem*>(this)->toNode(); }
    ApiNodeGraph* toGraph();
    const ApiNodeGraph* toGraph() const { return const_cast<ApiItem*>(this)->toGraph(); }
    bool isInputLinker() const;
    bool isOutputLinker() const;

    /// What a node produces; for a graph, what its first output linker does.
    NodePinType outType() const;

    /// Null for a pin-owned node, for a root graph, and while the owner is being destroyed.
    ApiNodeGraph* graphOwner() const;
    bool pinOwned() const;

    /// A pointer of the caller's. The engine neither follows nor copies it.
    void* pluginData() const;
    void setPluginData(void* data);

    /// Makes this the selected item of the graph editor.
    void select();

    bool hasAttr(AttributeId id) const;
    ApiAttributeInfo attrInfo(AttributeId id) const;
    bool isAnimated(AttributeId id) const;

    // A single value may have more or fewer components than the attribute, which cuts it or fills it with zeros; ints
    // and floats don't mix. An array's elements must be the attribute's own, and are copied.

    template <AttributeElement T>
    void set(AttributeId id, const T& value, bool evaluate = true)
    {
        write(id, {attributeTypeOf<T>, &value}, evaluate);
    }
    void set(AttributeId id, const char* text, bool evaluate = true) { write(id, {AttrType::String, &text}, evaluate); }

    template <AttributeElement T>
    void set(AttributeId id, const T* elements, std::size_t count, bool evaluate)
    {
        write(id, {attributeTypeOf<T>, elements, count, true}, evaluate);
    }

    /// One value for each of the sampling's times.
    template <AttributeElement T>
    void setAnim(AttributeId id, const ApiTimeSampling& sampling, const T* values, std::size_t count, bool evaluate)
    {
        write(id, {attributeTypeOf<T>, values, count, false, &sampling, count}, evaluate);
    }

    /// An animated array of `count` elements in all, with element j of sample i at j * sampleCount + i.
    template <AttributeElement T>
    void setAnim(AttributeId id, const ApiTimeSampling& sampling, std::size_t sampleCount, const T* elements,
                 std::size_t count, bool evaluate)
    {
        write(id, {attributeTypeOf<T>, elements, count, true, &sampling, sampleCount}, evaluate);
    }

    /// Keeps the first sample only.
    void clearAnim(AttributeId id);

    /// Brings what follows from the attributes up to date: an OSL node compiles a shader that changed.
    void evaluate();

    // Of an animated attribute, the getters give the first sample.
    bool getBool(AttributeId id) const { return get<bool>(id); }
    int getInt(AttributeId id) const { return get<int>(id); }
    Vec2<int> getInt2(AttributeId id) const { return get<Vec2<int>>(id); }
    Vec3<int> getInt3(AttributeId id) const { return get<Vec3<int>>(id); }
    float getFloat(AttributeId id) const { return get<float>(id); }
    Vec2<float> getFloat2(AttributeId id) const { return get<Vec2<float>>(id); }
    Vec3<float> getFloat3(AttributeId id) const { return get<Vec3<float>>(id); }
    Matrix<float> getMatrix(AttributeId id) const { return get<Matrix<float>>(id); }
    std::string getString(AttributeId id) const;

    /// Every element of an array or an animation, laid out as it was set.
    template <AttributeElement T>
    std::vector<T> getElements(AttributeId id) const
    {
        std::size_t bytes = 0;
        const auto elements = std::static_pointer_cast<const T>(share(id, attributeTypeOf<T>, bytes));
        return std::vector<T>(elements.get(), elements.get() + bytes / sizeof(T));
    }
    std::vector<std::string> getStrings(AttributeId id) const;

    /// Empty when the attribute is not animated.
    std::vector<float> sampleTimes(AttributeId id) const;

private:
    template <class T>
    T get(AttributeId id) const
    {
        T value{};
        read(id, attributeTypeOf<T>, &value);
        return value;
    }

    void read(AttributeId id, AttributeType type, void* value) const;
    void write(AttributeId id, const RawValue& value, bool evaluate);
    std::shared_ptr<const void> share(AttributeId id, AttributeType type, std::size_t& bytes) const;
};

} // namespace Vantor
