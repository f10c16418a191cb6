#include "records/OrgElement.h"

OrgElement::OrgElement() = default;
OrgElement::OrgElement(const OrgElement &other) = default;
OrgElement &OrgElement::operator=(const OrgElement &other) = default;
OrgElement::~OrgElement() = default;
