#pragma once

#include <xmlrt/BindingExport.h>
#include <xmlrt/HandleBase.h>
#include <xmlrt/Member.h>
#include <xmlrt/XmlName.h>
#include <xmlrt/XmlValidator.h>
#include <xmlrt/XmlWriter.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xmlrt {

class XMLRT_BINDING_API XmlBindingHandleBase;

enum class TypeCategory { None, Simple, Complex };

/// What the xsi attributes of an element say. They are no part of its value: comparing and cloning
/// pass them over.
struct XsiSettings {
    bool marshalType = false;
    bool nil = false;
    std::optional<std::string> schemaLocation;
    std::optional<std::string> noNamespaceSchemaLocation;
};

/// The data of an element or of a text.
class XMLRT_BINDING_API XmlBindingBodyBase : public BodyBase {
public:
    ~XmlBindingBodyBase() override;

    /// A copy of typeIdChar().
    virtual std::string typeId() const;
    /// The name of the class. Each class has one such text, so its address identifies the class.
    virtual const char* typeIdChar() const = 0;
    virtual XmlName xmlType() const = 0;
    virtual bool isSimple() const = 0;
    virtual TypeCategory XmlBindingBodyTypeCategory() const = 0;

protected:
    using BodyBase::BodyBase;
};

/// The data of an element. XmlBindingHandle describes the member interface.
class XMLRT_BINDING_API XmlBindingBody : public XmlBindingBodyBase {
public:
    ~XmlBindingBody() override;

    bool isSimple() const override { return false; }
    TypeCategory XmlBindingBodyTypeCategory() const override { return TypeCategory::Complex; }

    virtual void marshal(XmlWriter& writer, bool declareNamespaces, const XmlName& name, bool writeXsiType,
                         bool asNil) const = 0;
    virtual XmlBindingBody* cloneBody() const { return doClone(); }
    virtual bool equals(const XmlBindingBody& other) const = 0;
    /// The type's name as it stands in xsi:type.
    virtual const char* xsiTypeChar() const = 0;
    virtual bool isA(const std::string& xsiType) const = 0;
    /// A deep copy that no handle holds yet: the caller takes it over.
    virtual XmlBindingBody* doClone() const = 0;

    virtual std::vector<Member> get(const XmlName& name) = 0;
    virtual void set(const XmlName& name, const std::vector<Member>& members) = 0;
    virtual void object(const XmlName& name, const XmlBindingHandleBase& value, unsigned int index) = 0;
    virtual XmlBindingHandleBase object(const XmlName& name, unsigned int index) = 0;
    virtual int exists(const XmlName& name) = 0;

    /// Clears `validator`, checks this element and all below it into it, and returns its verdict.
    virtual bool isValid(XmlValidator& validator) const = 0;
    virtual bool isValid() const = 0;

    const XsiSettings& xsi() const noexcept;
    XsiSettings& changeXsi();
    void resetXsi() noexcept { xsi_.reset(); }

protected:
    XmlBindingBody() noexcept : XmlBindingBodyBase(/*isElement=*/true) {}

private:
    // Made on demand: hardly any element has settings, and a document has many elements.
    std::unique_ptr<XsiSettings> xsi_;
};

} // namespace xmlrt
