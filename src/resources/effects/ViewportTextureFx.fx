// A material's preview texture in Viewport 2.0 under DirectX 11.
//
// The light wraps around the object: it is 1 where the surface faces the light, and falls to 0 only on the far side.
// "shininess" is its exponent. The four effect files of this folder are one shader, and change together.

float3 lightDirection : LightDirection;
float4x4 worldViewProjection : WorldViewProjection;

Texture2D map;
float shininess = 1.0;

SamplerState mapSampler
{
    AddressU = Wrap;
    AddressV = Wrap;
};

struct VertexInput
{
    float3 position : POSITION;
    float2 uv : TEXCOORD0;
    float3 normal : NORMAL;
};

struct PixelInput
{
    float4 position : SV_Position;
    float2 uv : TEXCOORD0;
    float light : TEXCOORD1;
};

PixelInput shadeVertex(VertexInput vertex)
{
    float3 toLight = -normalize(mul(float4(lightDirection, 0.0), worldViewProjection).xyz);
    float3 normal = normalize(mul(float4(vertex.normal, 0.0), worldViewProjection).xyz);

    PixelInput result;
    result.position = mul(float4(vertex.position, 1.0), worldViewProjection);
    result.uv = float2(vertex.uv.x, 1.0 - vertex.uv.y); // the texture has its top row first
    result.light = (dot(toLight, normal) + 1.0) / 2.0;
    return result;
}

float4 shadePixel(PixelInput pixel) : SV_Target
{
    float3 color = map.Sample(mapSampler, pixel.uv).rgb * pow(max(pixel.light, 0.0), shininess);
    return float4(min(color, 1.0), 1.0);
}

technique10 Main
{
    pass p0
    {
        SetVertexShader(CompileShader(vs_4_0, shadeVertex()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, shadePixel()));
    }
}
