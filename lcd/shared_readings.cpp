/*
 * Holds the single readings object and the two wave sample arrays.
 */
#include "lcd/shared_readings.h"

SharedReadings g_Readings;

std::uint32_t g_WaveSamples[6400];
std::uint16_t g_WaveSamples16[6400];
