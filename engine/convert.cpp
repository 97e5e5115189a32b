/*
 * Runs the shared conversion rules with an observer that records nothing.
 */
#include "engine/convert.h"

#include "engine/conversion_rules.h"

ConversionResult convertInfix(std::u16string_view text)
{
    conversion_rules::NoObserver observer;
    return conversion_rules::run(text, observer);
}
